// The balance picture as a model: the puzzle screen of levels 1 to 8, where a pair of scales
// carries barrels of unknown weight and known weights, and the learner takes the same amount
// off both pans until the weight of a barrel can be guessed.
//
// This class is the screen as far as it can be decided without a window: every control's
// state, every picture's place in twips, every handler exactly as a click runs it. It is the
// PuzzleScreen that Win, the replay and the tests drive. The widget BalancePicture
// (screens/ui/balancepicture.h) shows this state after each handler and forwards clicks,
// typing and the close box; without a view the model still runs every rule.
#pragma once

#include "session/session.h"
#include "platform/twips.h"
#include "screens/balancelayout.h"
#include "screens/entrypanelmodel.h"
#include "screens/puzzlescreenview.h"
#include "session/puzzlescreen.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tarvelon {

// The screen's client area in twips.
constexpr int BalancePictureWidth = 8595;
constexpr int BalancePictureHeight = 3675;

// The places of the fixed controls, in twips.
namespace BalanceLayout {
inline constexpr TwipRect ScalesImage{120, 1920, 8310, 1185};
inline constexpr TwipRect CorrectPic{3360, 360, 1755, 1755};
inline constexpr TwipRect FeedbackBox{120, 2880, 0, 0};   // sized to its text
inline constexpr TwipRect CorrectMsg{3120, 3000, 0, 0};   // sized to its text
inline constexpr TwipRect Guess{120, 3240, 975, 375};
inline constexpr TwipRect TakeOffBarrels{2760, 3240, 1335, 375};
inline constexpr TwipRect TakeAway{3960, 3240, 495, 375};
inline constexpr TwipRect TakeOffWeights{4320, 3240, 1355, 375};
inline constexpr TwipRect GiveUp{7440, 3240, 975, 375};
inline constexpr TwipRect Continue{7440, 3240, 975, 375};
}  // namespace BalanceLayout

// A text that reads as a number for the take-off actions: a decimal number with an optional
// sign, decimal point and exponent, blanks allowed before and after. A number too large for a
// double reads as an infinity of its sign (no amount can be taken of it).
std::optional<double> ReadAmount(const QString& text);

// What the model asks of its window besides redrawing it: bringing it forward, closing it.
using BalancePictureView = PuzzleScreenView;

class BalancePictureModel final : public QObject, public PuzzleScreen {
    Q_OBJECT

public:
    // What changed, for the window's redraw. The entry panel reports its own changes, just
    // before the screen's.
    enum class Change {
        Caption = 0x1,    // the window's title
        Scales = 0x2,     // the weights and barrels on the pans, the single weights and labels
        Buttons = 0x4,    // the buttons shown and enabled, the correct-answer display
        Feedback = 0x8,   // the feedback line
        Focus = 0x10,     // the control that has the focus
        Everything = Caption | Scales | Buttons | Feedback | Focus,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    struct LabelState {
        bool visible = false;
        QString text;
        int left = 0;
    };

    explicit BalancePictureModel(Session& session);
    ~BalancePictureModel() override;

    // Opening the screen: caption, feedback emptied, the puzzle marked unsolved and timed,
    // this screen current, barrel kind, weights and barrels drawn, buttons for the level.
    void Open();
    void SetView(BalancePictureView* view) { view_ = view; }
    // For a screen no window shows (the report's replay), called before Open: the pans,
    // buttons, feedback and texts follow every action as ever, but no picture is placed.
    void ForgoPictures() { pictures_ = false; }

    // PuzzleScreen: the window and the puzzle on it.
    QString Name() const override { return QStringLiteral("BalancePicture"); }
    bool EntryControlsVisible() const override { return Entry.Visible; }
    QString EntrySpace() const override { return Entry.Space; }
    void SetEntrySpace(const QString& text) override { Entry.SetSpace(text); Changed({}); }
    QString WhereNext() const override { return Entry.WhereNext; }
    QString FeedbackText() const override { return Feedback; }
    // The pans as an equation in the puzzle's notation: barrels as "b", kilograms as numbers.
    QString StandingText() const override;
    void ShowCorrect() override;
    void Show() override;
    void Close() override;
    void Perform(PuzzleAction action) override;

    // The handlers, exactly as clicks run them.
    void EntryOK_Click();
    void EntryCancel_Click();
    void Guess_Click();
    void GiveUp_Click();
    void Continue_Click();
    void TakeOffWeights_Click();
    void TakeOffBarrels_Click();
    void TakeAway_Click();

    // Drawing: the split of both loads (levels 1 to 6), the pieces or single weights, the
    // barrels. Each disables its take-off button when a pan is empty.
    void SplitWeights();
    void DrawWeights();
    void DrawBarrels();
    // Takes takeoff kilograms off each pan and redraws the weights.
    void RemoveWeights(std::int16_t takeoff);
    // Takes count barrels off each pan, the barrels placed last first.
    void RemoveBarrels(std::int16_t count);

    // The actions run by the entry panel's OK; each reads the entry panel's text.
    void ApplyTakeOffWeights();
    void ApplyTakeOffBarrels();
    void ApplyTakeAway();
    void CheckGuess();

    bool Closed() const { return closed_; }

    // What a screen reader says about the scales: their name, and the load of both pans as it
    // is now.
    QString ScalesName() const { return tr("Scales"); }
    QString ScalesDescription() const;

    // State shown by the widget.
    QString Caption;
    QString Feedback;
    // The screen's buttons as shown and enabled, by action (those of the panels and of the
    // algebra picture are kept but never shown).
    ButtonState& Button(PuzzleAction action) { return buttons_[static_cast<int>(action)]; }
    const ButtonState& Button(PuzzleAction action) const { return buttons_[static_cast<int>(action)]; }
    bool CorrectPicVisible = false;
    bool CorrectMsgVisible = false;
    std::array<bool, 3> WeightPicVisible{false, false, false};   // pans 1 and 2
    std::array<LabelState, 3> WeightLabel;                        // pans 1 and 2
    // Every weight piece and barrel on the scales, back to front.
    std::vector<PlacedPicture> Pictures;
    // The control that has the focus.
    FocusTarget Focus = FocusTarget::None;
    EntryPanelModel Entry;

    BarrelKind Barrel = BarrelKind::Big;
    QString BarrelKindText() const { return tarvelon::BarrelKindText(Barrel); }
    BalancePictureKind BarrelPicture = BalancePictureKind::BigBarrel;
    std::int16_t InitialLeftBarrels = 0;
    std::array<std::int16_t, 3> WeightPieceCount{0, 0, 0};
    std::array<std::vector<std::int16_t>, 3> WeightPieces;   // pans 1 and 2, largest first

    // Width in twips of a weight label's text; the widget measures with its font.
    std::function<int(const QString& text)> MeasureWeightLabel = [](const QString& text) {
        return ApproximateTextWidth(text, false);
    };

signals:
    // What the window shows changed; it reads the model and redraws what `what` names.
    void changed(tarvelon::BalancePictureModel::Changes what);

private:
    // Logs the action's caption and opens the entry panel on it.
    void StartAction(const QString& caption, const QString& prompt, const QString& tag);
    void Say(const QString& message);
    void ClearFeedback();
    void PlaceWeightLabel(int pan);
    void RemovePicture(BalancePictureKind kind, int element);
    // Reports a change to the window, the entry panel's first, unless the screen is closed.
    void Changed(Changes what);

    Session& session_;
    BalancePictureView* view_ = nullptr;
    bool closed_ = false;
    bool pictures_ = true;
    ButtonStates buttons_;
    // The last standing text and the pans it was made from: a replay asks after every entry,
    // and most entries leave the pans as they were.
    struct Standing {
        std::array<float, 3> barrels{};
        std::array<float, 3> weights{};
        QString text;
    };
    mutable std::optional<Standing> standing_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BalancePictureModel::Changes)

}  // namespace tarvelon
