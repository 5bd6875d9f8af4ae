// The balance picture's rules: opening, drawing, taking off, guessing, closing.
#include "screens/balancepicturemodel.h"

#include "session/logwords.h"
#include "session/scoring.h"
#include "session/shell.h"
#include "session/sessionlog.h"
#include "platform/numbers.h"
#include "platform/rememberedtranslations.h"
#include "puzzles/numberreading.h"
#include "screens/puzzletexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tarvelon {

// The buttons by their actions: Button(TakeOffWeights).
using enum PuzzleAction;

namespace {

// Each tag ties a click to its rule: the constructor registers the rule under it, and the click
// handler passes the same tag when it opens the entry panel. Both places must use the same
// constant.
const QString TakeOffWeightsTag = QStringLiteral("TakeOffWeights_Action");
const QString TakeOffBarrelsTag = QStringLiteral("TakeOffBarrels_Action");
const QString TakeAwayTag = QStringLiteral("TakeAway_Action");
const QString GuessTag = QStringLiteral("Guess_Action");

// Loads are kept as floats, while picture counts and element numbers are integers, so the value is
// rounded before the cast.
int Whole(float value) { return static_cast<int>(RoundHalfEven(value)); }

bool IsWeightPicture(BalancePictureKind kind)
{
    // Depends on the enumeration listing all weights up to Weight500 before the barrels. A new
    // weight kind placed after it would be taken for a barrel and left on the screen by
    // RemoveWeights.
    return kind <= BalancePictureKind::Weight500;
}

// The amount as a whole number when it is more than nothing and no more than either pan holds.
std::optional<std::int16_t> TakeableFromBothPans(double amount, const std::array<float, 3>& pans)
{
    // The smaller pan sets the limit, because the same amount leaves both: with 3 and 8 on the
    // pans, 3 is accepted and 4 refused. This is what keeps the loads from going below zero in
    // RemoveWeights and RemoveBarrels.
    const std::optional<std::int16_t> n = ToInt16(amount);
    if (!n || *n <= 0 || *n > pans[1] || *n > pans[2]) {
        return std::nullopt;
    }
    return n;
}

}  // namespace

// Returns nothing for text that is not a number, and a value for any number, even a negative or
// huge one. The callers need the difference: the first is answered as not a number, the second as
// an amount that can't be taken off.
std::optional<double> ReadAmount(const QString& text)
{
    // A whole number, the amount nearly always typed, read without the pattern.
    {
        const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (i < n && blank(text.at(i))) {
            ++i;
        }
        const bool negative = i < n && text.at(i) == u'-';
        if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
            ++i;
        }
        qint64 whole = 0;
        int digits = 0;
        // Fifteen digits fit both the 64-bit integer and a double exactly. Longer input stops the
        // loop early, so i does not reach the end and the pattern below decides.
        for (; i < n && text.at(i) >= u'0' && text.at(i) <= u'9' && digits < 15; ++i, ++digits) {
            whole = whole * 10 + (text.at(i).unicode() - u'0');
        }
        while (i < n && blank(text.at(i))) {
            ++i;
        }
        // At least one digit must have been read and nothing may be left over. " 12 " returns 12
        // here, while "1.5", "-" and an empty text go on to the pattern.
        if (digits > 0 && i == n) {
            return negative ? -double(whole) : double(whole);
        }
    }
    // Accepts forms such as "3.", ".5" and "2e3", with blanks around them but not inside. It is
    // static so that the pattern is built once rather than for each entry.
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \\t]*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString digits = match.captured(1);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    // A text such as "1e400" passes the pattern but has no finite value. Returning infinity with
    // the typed sign keeps it a number, so the learner is told that it can't be taken off.
    if (!ok || !std::isfinite(value)) {
        // Syntactically a number, but beyond a double: an amount that can never be taken.
        return digits.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                   : std::numeric_limits<double>::infinity();
    }
    return value;
}

// Wires the entry panel to the rules: each tag gets the control it belongs to and the method that
// applies it. The callbacks capture this, which holds because the panel is a member and does not
// outlive the model.
BalancePictureModel::BalancePictureModel(Session& session)
    : Entry(session, BalanceEntryPanelLayout()), session_(session)
{
    Entry.AddAction(TakeOffWeightsTag, FocusTarget::TakeOffWeights,
                    [this] { ApplyTakeOffWeights(); });
    Entry.AddAction(TakeOffBarrelsTag, FocusTarget::TakeOffBarrels,
                    [this] { ApplyTakeOffBarrels(); });
    Entry.AddAction(TakeAwayTag, FocusTarget::TakeAway, [this] { ApplyTakeAway(); });
    Entry.AddAction(GuessTag, FocusTarget::Guess, [this] { CheckGuess(); });
    Entry.GiveFocus = [this](FocusTarget control) { Focus = control; };
    // An OK raised by the panel goes through the model's own handler, so the changes are reported
    // to the window just as after a click.
    Entry.RunEntryOK = [this] { EntryOK_Click(); };
    // Hidden until the level (the "-" of level 8) or a solved puzzle (Continue) shows them.
    Button(TakeAway).visible = false;
    Button(Continue).visible = false;
}

BalancePictureModel::~BalancePictureModel()
{
    // Cleared only while the session still points here. Another screen may have become the current
    // puzzle since, and its pointer must be left alone; a pointer to this model would dangle.
    if (session_.CurrentPuzzle == this) {
        session_.CurrentPuzzle = nullptr;
    }
}

// Every handler ends here. A closed screen reports nothing, the entry panel's changes go out
// before the screen's, and an empty set of changes sends no signal.
void BalancePictureModel::Changed(Changes what)
{
    if (closed_) {
        return;
    }
    Entry.ReportChanges();
    if (what) {
        emit changed(what);
    }
}

// Counts on a freshly built model: drawing appends to Pictures, and buttons are only ever
// disabled, never enabled again. The order matters too, since the barrel kind and the split into
// pieces must be known before drawing, and drawing settles which buttons are enabled before the
// level and focus rules read them.
void BalancePictureModel::Open()
{
    Caption = Translate(staticMetaObject, QT_TR_NOOP("Level %1 - Find the weight of a barrel")).arg(IntText(session_.Level));
    Feedback.clear();
    session_.PuzzleSolved = false;
    session_.CurrentPuzzle = this;
    session_.PuzzleStartTime = session_.clock.Now();

    // Chosen once, from the starting load. Six barrels taken down to four stay little, so
    // RemoveBarrels can still find them under BarrelPicture.
    Barrel = ChooseBarrelKind(session_.Barrels[1], session_.Barrels[2]);
    BarrelPicture = BarrelPictureFor(Barrel, session_.Level);
    SplitWeights();
    DrawWeights();
    DrawBarrels();

    const int level = session_.Level;
    // Level 1 gets neither these buttons nor the "-", which leaves the learner only the guess.
    const bool takeOffButtons = level >= 2 && level <= 7;
    Button(TakeOffBarrels).visible = takeOffButtons;
    Button(TakeOffWeights).visible = takeOffButtons;
    Button(TakeAway).visible = level == 8;
    // At level 8 the two take-off buttons are hidden, but their enabled flags still record whether
    // weights or barrels can come off both pans. The "-" covers both, so it is disabled only when
    // neither is possible.
    if (level == 8 && !Button(TakeOffBarrels).enabled && !Button(TakeOffWeights).enabled) {
        Button(TakeAway).enabled = false;
    }

    // The first action the learner can take has the focus.
    if (Button(TakeOffWeights).visible && Button(TakeOffWeights).enabled) {
        Focus = FocusTarget::TakeOffWeights;
    } else if (Button(TakeOffBarrels).visible && Button(TakeOffBarrels).enabled) {
        Focus = FocusTarget::TakeOffBarrels;
    } else if (Button(TakeAway).visible && Button(TakeAway).enabled) {
        Focus = FocusTarget::TakeAway;
    } else {
        Focus = FocusTarget::Guess;
    }
    Changed(Change::Everything);
}

void BalancePictureModel::SplitWeights()
{
    // From level 7 on a pan shows one weight with a label, so there are no pieces to split. A
    // screen without pictures needs none either.
    if (session_.Level > 6 || !pictures_) {
        return;
    }
    for (int pan = 1; pan <= 2; ++pan) {
        // The namespace is spelled out because the member of the same name hides the free function
        // here.
        WeightPieces[pan] = tarvelon::SplitWeights(session_.Weights[pan]);
        WeightPieceCount[pan] = static_cast<std::int16_t>(WeightPieces[pan].size());
    }
}

void BalancePictureModel::DrawWeights()
{
    for (int pan = 1; pan <= 2; ++pan) {
        // One pan without weights is enough to disable the button, since an amount must come off
        // both. The test stands before the check for pictures, so a screen that draws nothing
        // still has the right buttons.
        if (session_.Weights[pan] <= 0) {
            Button(TakeOffWeights).enabled = false;
            continue;
        }
        if (!pictures_) {
            continue;
        }
        if (session_.Level <= 6) {
            // Numbering runs on from the left pan to the right. With 387 kg on the left, which
            // makes 10 pieces, the right pan starts at element 11.
            const int first = pan == 1 ? 1 : 1 + WeightPieceCount[1];
            for (const PlacedPicture& piece : PlaceWeightPieces(pan, WeightPieces[pan], first)) {
                Pictures.push_back(piece);
            }
        } else {
            WeightPicVisible[pan] = true;
            PlaceWeightLabel(pan);
        }
    }
}

// Must run again whenever the weight changes, because the label is centred by its measured width.
// Both callers skip it when pictures are off, so nothing is measured then.
void BalancePictureModel::PlaceWeightLabel(int pan)
{
    LabelState& label = WeightLabel[pan];
    label.text = WeightLabelText(session_.Weights[pan]);
    label.left = WeightLabelLeft(pan, MeasureWeightLabel(label.text));
    label.visible = true;
}

void BalancePictureModel::DrawBarrels()
{
    // Set even without pictures and not changed by taking barrels off: it is the fixed offset of
    // the right pan's element numbers. With 3 barrels on the left, the right pan's first is
    // element 4 for as long as the puzzle lasts.
    InitialLeftBarrels = static_cast<std::int16_t>(Whole(session_.Barrels[1]));
    for (int pan = 1; pan <= 2; ++pan) {
        if (pictures_) {
            const int count = Whole(session_.Barrels[pan]);
            const int first = pan == 1 ? 1 : 1 + InitialLeftBarrels;
            for (const PlacedPicture& barrel : PlaceBarrels(Barrel, BarrelPicture, pan, count, first)) {
                Pictures.push_back(barrel);
            }
        }
        if (session_.Barrels[pan] <= 0) {
            Button(TakeOffBarrels).enabled = false;
        }
    }
}

// Array and element together identify a picture, since weights and barrels both number from 1. If
// no such picture is there, nothing happens.
void BalancePictureModel::RemovePicture(BalancePictureKind kind, int element)
{
    const auto found = std::find_if(Pictures.begin(), Pictures.end(), [&](const PlacedPicture& p) {
        return p.picture == kind && p.element == element;
    });
    if (found != Pictures.end()) {
        Pictures.erase(found);
    }
}

// Expects an amount that TakeableFromBothPans has accepted. At levels up to 6 the pieces are
// removed and split afresh, because a smaller load may need quite different ones: 100 kg less 1
// turns one piece into 50, four 10s, 5 and four 1s.
void BalancePictureModel::RemoveWeights(std::int16_t takeoff)
{
    const bool pieces = session_.Level <= 6;
    for (int pan = 1; pan <= 2; ++pan) {
        session_.Weights[pan] -= takeoff;
        if (session_.Weights[pan] <= 0) {
            Button(TakeOffWeights).enabled = false;
        }
        if (!pictures_) {
            continue;
        }
        if (pieces) {
            // These ranges use the piece counts from before the change. That is why the new split
            // waits until both pans are done: recounting the left pan inside the loop would shift
            // the range of the right one.
            const int first = pan == 1 ? 1 : 1 + WeightPieceCount[1];
            const int last = first + WeightPieceCount[pan] - 1;
            std::erase_if(Pictures, [&](const PlacedPicture& p) {
                // The kind is tested as well as the number, or barrels with the same element
                // numbers would vanish too.
                return IsWeightPicture(p.picture) && p.element >= first && p.element <= last;
            });
        } else if (session_.Weights[pan] > 0) {
            PlaceWeightLabel(pan);
        } else {
            // An emptied pan loses both its weight and its label; otherwise the label is rewritten
            // and centred again in the branch above.
            WeightLabel[pan].visible = false;
            WeightPicVisible[pan] = false;
        }
    }
    if (pieces && pictures_) {
        SplitWeights();
        DrawWeights();
    }
}

void BalancePictureModel::RemoveBarrels(std::int16_t count)
{
    // Both counts are read before the subtraction, because they give the element numbers of the
    // topmost barrels.
    const int left = Whole(session_.Barrels[1]);
    const int right = Whole(session_.Barrels[2]);
    for (int i = 1; pictures_ && i <= count; ++i) {
        // The highest numbers go first, which are the barrels placed last, and the others keep
        // their places. Starting with 5 and 7, taking 2 removes elements 5 and 4 on the left and
        // 12 and 11 on the right; taking 1 more removes 3 and 10.
        RemovePicture(BarrelPicture, left - i + 1);
        RemovePicture(BarrelPicture, InitialLeftBarrels + right - i + 1);
    }
    session_.Barrels[1] -= count;
    session_.Barrels[2] -= count;
    if (session_.Barrels[1] <= 0 || session_.Barrels[2] <= 0) {
        Button(TakeOffBarrels).enabled = false;
    }
}

// With feedback switched off the message is dropped, but the caller has still refused the entry.
void BalancePictureModel::Say(const QString& message)
{
    if (session_.FeedbackEnabled) {
        Feedback = message;
    }
}

void BalancePictureModel::ClearFeedback()
{
    if (session_.FeedbackEnabled) {
        Feedback.clear();
    }
}

// Runs when the entry panel is confirmed under its tag. A text that is no number and an amount
// that can't come off each get their own message, and both return before the loads are touched.
void BalancePictureModel::ApplyTakeOffWeights()
{
    const QString text = Entry.Read();
    const std::optional<double> value = ReadAmount(text);
    if (!value) {
        Say(NotANumber(session_.Language, text));
        return;
    }
    // An amount beyond the 16-bit range can never be taken off: refused like any other.
    const std::optional<std::int16_t> n = TakeableFromBothPans(*value, session_.Weights);
    if (!n) {
        Say(tr("You can't take off %1kg").arg(ShownDecimals(session_.Language, text)));
        return;
    }
    RemoveWeights(*n);
    // The button may just have been disabled, so the focus moves to something still usable. With
    // 15 and 7 kg, taking 7 empties the right pan; the focus then goes to the barrels if both pans
    // hold some, else to the guess.
    if (!Button(TakeOffWeights).enabled) {
        Focus = Button(TakeOffBarrels).enabled ? FocusTarget::TakeOffBarrels : FocusTarget::Guess;
    }
}

void BalancePictureModel::ApplyTakeOffBarrels()
{
    const QString text = Entry.Read();
    const std::optional<double> value = ReadAmount(text);
    if (!value) {
        Say(NotANumber(session_.Language, text));
        return;
    }
    // The limit is the barrel counts here, not the weights. Otherwise the steps mirror
    // ApplyTakeOffWeights, with the focus passing the other way.
    const std::optional<std::int16_t> n = TakeableFromBothPans(*value, session_.Barrels);
    if (!n) {
        Say(CannotTakeOffBarrels(session_.Language, text, *value));
        return;
    }
    RemoveBarrels(*n);
    if (!Button(TakeOffBarrels).enabled) {
        Focus = Button(TakeOffWeights).enabled ? FocusTarget::TakeOffWeights : FocusTarget::Guess;
    }
}

// Tries three readings in turn: the whole text as kilograms, a lone b in either case as one
// barrel, then a count followed by b. So "5" takes 5 kg, "b" one barrel and "2B" two barrels from
// each pan.
void BalancePictureModel::ApplyTakeAway()
{
    const QString text = Entry.Read();
    const QString cannot =
        tr("You can't subtract %1", "balance: an amount that cannot be taken off both pans").arg(ShownDecimals(session_.Language, text));
    if (const std::optional<double> value = ReadAmount(text)) {
        const std::optional<std::int16_t> n = TakeableFromBothPans(*value, session_.Weights);
        if (!n) {
            Say(cannot);
            return;
        }
        RemoveWeights(*n);
    } else if (text.toUpper() == QLatin1String("B")) {
        // No amount was typed that could be checked, so the two pans are tested directly for a
        // barrel.
        if (session_.Barrels[1] <= 0 || session_.Barrels[2] <= 0) {
            Say(cannot);
            return;
        }
        RemoveBarrels(1);
    } else {
        // Everything but the last character is read as the count, so "2b" yields 2. A text shorter
        // than two characters has no room for both a count and the letter.
        const std::optional<double> count =
            text.size() >= 2 ? ReadAmount(text.left(text.size() - 1)) : std::nullopt;
        // The missing count is tested first, so back() is never called on an empty text. "2x" does
        // have a count but fails on the letter.
        if (!count || text.back().toUpper() != QLatin1Char('B')) {
            Say(NotANumber(session_.Language, text));
            return;
        }
        const std::optional<std::int16_t> n = TakeableFromBothPans(*count, session_.Barrels);
        if (!n) {
            Say(cannot);
            return;
        }
        RemoveBarrels(*n);
    }
    // The "-" stays usable while either kind can still be taken. Once both flags are off, only the
    // guess remains and takes the focus.
    if (!Button(TakeOffBarrels).enabled && !Button(TakeOffWeights).enabled) {
        Button(TakeAway).enabled = false;
        Focus = FocusTarget::Guess;
    }
}

void BalancePictureModel::CheckGuess()
{
    const QString typed = Entry.Read();
    // ParseNumber is given a copy, so the message for a wrong guess quotes the entry as it was
    // read.
    QString text = typed;
    const std::optional<double> value = ParseNumber(text);
    // An entry that can't be parsed ends here, without being tried as an answer and without a
    // message from this method.
    if (!value) {
        return;
    }
    // Only a wrong answer is handled here; after a right one this method does nothing more.
    if (!TryAnswer(session_, *value)) {
        Say(NotCorrect(session_.Language, typed));
    }
}

// Leaves Continue as the only button of the screen and gives it the focus. It reports its own
// change, so it does not depend on being called from a click handler.
void BalancePictureModel::ShowCorrect()
{
    CorrectPicVisible = true;
    CorrectMsgVisible = true;
    Button(Guess).visible = false;
    Button(GiveUp).visible = false;
    Button(Continue).visible = true;
    Focus = FocusTarget::Continue;
    Button(TakeOffBarrels).visible = false;
    Button(TakeOffWeights).visible = false;
    Button(TakeAway).visible = false;
    Changed(Change::Buttons | Change::Focus);
}

void BalancePictureModel::Show()
{
    // Without a view, as in a replay, there is no window to raise, and a closed screen is not
    // brought back.
    if (view_ != nullptr && !closed_) {
        view_->BringToFront();
    }
}

void BalancePictureModel::Close()
{
    // Closing can be asked for more than once, for example by a button and then by the window
    // itself; the closing steps must run a single time.
    if (closed_) {
        return;
    }
    // Closed before the steps run, so that a view closing its window does not close again.
    closed_ = true;
    RunClosingSteps(session_, *this, LogWords::BalanceGiveUp, view_);
}

// Runs the same handlers as the clicks, so a performed action is logged and reported in the same
// way. The switch has no default, which lets a compiler warn when a new action has no case.
void BalancePictureModel::Perform(PuzzleAction action)
{
    switch (action) {
    case PuzzleAction::EntryOK: EntryOK_Click(); break;
    case PuzzleAction::EntryCancel: EntryCancel_Click(); break;
    case PuzzleAction::Guess: Guess_Click(); break;
    case PuzzleAction::GiveUp: GiveUp_Click(); break;
    case PuzzleAction::Continue: Continue_Click(); break;
    case PuzzleAction::TakeOffWeights: TakeOffWeights_Click(); break;
    case PuzzleAction::TakeOffBarrels: TakeOffBarrels_Click(); break;
    case PuzzleAction::TakeAway: TakeAway_Click(); break;
    // The algebra picture's buttons.
    case PuzzleAction::Add:
    case PuzzleAction::Subtract0:
    case PuzzleAction::Subtract1:
    case PuzzleAction::EnterEq:
    case PuzzleAction::ModelOK:
    case PuzzleAction::ModelCancel: break;
    }
}

void BalancePictureModel::EntryOK_Click()
{
    // The panel comes first, because the report below must describe the state after the action has
    // run.
    Entry.EntryOK_Click();
    // The action may have taken weights or barrels off, disabled its button, said why not.
    Changed(Change::Scales | Change::Buttons | Change::Feedback | Change::Focus);
}

void BalancePictureModel::EntryCancel_Click()
{
    Entry.EntryCancel_Click();
    // The panel's own changes go out through Changed, so only the focus has to be named here.
    Changed(Change::Focus);
}

// The shared start of the four entry actions. The caption is both logged and turned into the
// panel's title, and the tag must be one the constructor registered, since it selects the rule
// that OK applies. Nothing is taken off until then.
void BalancePictureModel::StartAction(const QString& caption, const QString& prompt, const QString& tag)
{
    LogInput(session_, caption);
    // The message of the previous action goes before the new panel opens, so that it can't be read
    // as an answer to the new entry.
    ClearFeedback();
    Entry.ShowEntryPanel(ActionTitle(caption), prompt, tag);
    Changed(Change::Feedback | Change::Focus);
}

void BalancePictureModel::Guess_Click()
{
    StartAction(LogWords::Guess, Translate(staticMetaObject, QT_TR_NOOP("What is the weight of a barrel?")),
                GuessTag);
}

void BalancePictureModel::TakeOffWeights_Click()
{
    StartAction(LogWords::TakeOffWeights, Translate(staticMetaObject, QT_TR_NOOP("How many kilos?")), TakeOffWeightsTag);
}

void BalancePictureModel::TakeOffBarrels_Click()
{
    StartAction(LogWords::TakeOffBarrels, Translate(staticMetaObject, QT_TR_NOOP("How many barrels?")), TakeOffBarrelsTag);
}

void BalancePictureModel::TakeAway_Click()
{
    //: The prompt for subtracting from both pans: a number is kilograms, b a barrel.
    StartAction(LogWords::Subtract, Translate(staticMetaObject, QT_TR_NOOP("5 is 5kg, b is a barrel, 2b is 2 barrels")),
                TakeAwayTag);
}

// Logs nothing itself, unlike Continue: Close hands the give-up word to the closing steps.
void BalancePictureModel::GiveUp_Click()
{
    Close();
}

void BalancePictureModel::Continue_Click()
{
    // Logged before closing, so the click is recorded ahead of whatever the closing steps do.
    LogInput(session_, LogWords::Continue);
    Close();
}

namespace {

// Appends QString::number(value, 'g', 7), writing the whole numbers the pans nearly always
// hold without the general formatter.
void AppendPanNumber(QString& text, float value)
{
    // The limit is where seven significant digits stop being enough for a whole number: 9999999 is
    // written out, while 10000000 would become "1e+07". Negative zero is excluded because the cast
    // to an integer would lose its sign.
    if (value == std::trunc(value) && std::fabs(value) < 1e7f && !(value == 0 && std::signbit(value))) {
        AppendWhole(text, static_cast<long long>(value));
        return;
    }
    text += QString::number(value, 'g', 7);
}

}  // namespace

// Gives the scales as an equation: 3 barrels and 7 kg against 1 barrel and 15 kg read "3b + 7 = 1b
// + 15". The text is kept and returned again until a load changes.
QString BalancePictureModel::StandingText() const
{
    const auto same = [](const std::array<float, 3>& a, const std::array<float, 3>& b) {
        // Compares the bytes rather than the values. Zero and negative zero are equal as floats
        // but can be written differently, so they must not share a remembered text.
        return std::memcmp(a.data(), b.data(), sizeof(float) * a.size()) == 0;
    };
    if (standing_ && same(standing_->barrels, session_.Barrels) && same(standing_->weights, session_.Weights)) {
        return standing_->text;
    }
    QString text;
    text.reserve(32);
    for (int pan = 1; pan <= 2; ++pan) {
        if (pan == 2) {
            text += QLatin1String(" = ");
        }
        const bool barrels = session_.Barrels[pan] != 0;
        if (barrels) {
            AppendPanNumber(text, session_.Barrels[pan]);
            text += QLatin1Char('b');
        }
        // A zero weight is left out beside barrels, giving "3b", but a pan with neither must still
        // show something and reads "0".
        if (session_.Weights[pan] != 0 || !barrels) {
            if (barrels) {
                text += QLatin1String(" + ");
            }
            AppendPanNumber(text, session_.Weights[pan]);
        }
    }
    // The loads are stored with their text, so a change made anywhere in the session is noticed at
    // the next call without having to clear this.
    standing_ = Standing{session_.Barrels, session_.Weights, text};
    return text;
}

QString BalancePictureModel::ScalesDescription() const
{
    // Reads the loads from the session each time, so the description follows whatever has been
    // taken off, with or without pictures.
    return PansDescription(session_.Barrels, session_.Weights);
}

}  // namespace tarvelon
