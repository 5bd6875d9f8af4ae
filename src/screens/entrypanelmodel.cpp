// The entry panel model: set-up for an action, OK and Cancel dispatch by action tag.
#include "screens/entrypanelmodel.h"

#include "session/logwords.h"
#include "session/sessionlog.h"
#include "platform/numbers.h"
#include "platform/typedtext.h"

#include <utility>

namespace tarvelon {

// Lets several actions share one entry panel: each is registered under a tag, ShowEntryPanel keeps
// the chosen tag in WhereNext, and OK and Cancel look the action up by it. OK runs the action's
// function, which reads the text in Space, while Cancel only closes the panel and returns the
// focus. Changes are marked as they happen and go out together when ReportChanges is called.
// GiveFocus must be set before the panel is used.
EntryPanelLayout BalanceEntryPanelLayout()
{
    EntryPanelLayout layout;
    layout.panel = {2880, 520, 2775, 1455};
    layout.space = {840, 600, 900, 285};
    layout.ok = {480, 960, 735, 375};
    layout.cancel = {1440, 960, 735, 375};
    return layout;
}

EntryPanelLayout AlgebraEntryPanelLayout()
{
    EntryPanelLayout layout;
    layout.panel = {2640, 520, 2775, 1335};
    layout.space = {840, 480, 900, 285};
    layout.ok = {480, 840, 735, 375};
    layout.cancel = {1440, 840, 735, 375};
    return layout;
}

// An estimate from the character count alone: "15 kg" has 5 characters, so 450 twips, or 500 in
// bold.
int ApproximateTextWidth(const QString& text, bool bold)
{
    return static_cast<int>(text.size()) * (bold ? 100 : 90);
}

EntryPanelModel::EntryPanelModel(Session& session, const EntryPanelLayout& layout)
    : Place(layout.panel), session_(session), layout_(layout)
{
}

void EntryPanelModel::AddAction(const QString& tag, FocusTarget button, std::function<void()> apply)
{
    if (actions_.empty()) {
        // A screen adds its few actions when it opens, and the report opens one per puzzle.
        actions_.reserve(4);
    }
    actions_.push_back({tag, button, std::move(apply)});
}

const EntryPanelModel::Action* EntryPanelModel::Find(const QString& tag) const
{
    for (const Action& action : actions_) {
        if (action.tag == tag) {
            return &action;
        }
    }
    return nullptr;
}

void EntryPanelModel::SetSpace(const QString& text)
{
    Space = text;
    Mark(Change::Space);
}

void EntryPanelModel::MoveTo(int left)
{
    Place.left = left;
    Mark(Change::Panel);
}

void EntryPanelModel::Hide()
{
    Visible = false;
    HasDefaultRoles = false;
    Mark(Change::Panel);
}

void EntryPanelModel::ReportChanges()
{
    if (held_) {
        // The held changes are emptied before the signal goes out, so that a change marked by a
        // listener waits for the next report and is not lost.
        emit changed(std::exchange(held_, Changes()));
    }
}

void EntryPanelModel::ShowEntryPanel(const QString& title, const QString& prompt, const QString& tag)
{
    // Pressing the same action button again with text in the box counts as OK. With an empty box
    // the panel is simply set up afresh.
    if (Visible && Title == title && !Space.isEmpty()) {
        if (RunEntryOK) {
            RunEntryOK();
        } else {
            EntryOK_Click();
        }
        return;
    }
    Title = title;
    Message = prompt;
    const int width = Place.width;
    // A title 450 twips wide in a panel of 2775 leaves 1162.5, which rounds to the even 1162.
    TitleLeft = static_cast<int>(RoundHalfEven((width - MeasureText(Title, true)) / 2.0));
    MessageLeft = static_cast<int>(RoundHalfEven((width - MeasureText(Message, false)) / 2.0));
    Space.clear();
    HasDefaultRoles = true;
    Visible = true;
    Mark(Change::Everything);
    GiveFocus(FocusTarget::EntrySpace);
    WhereNext = tag;
}

void EntryPanelModel::EntryOK_Click()
{
    // Every language's answer boxes take a decimal comma as a point: the actions read, and
    // the log keeps, the one form with a point.
    Space.replace(QLatin1Char(','), QLatin1Char('.'));
    Mark(Change::Space);
    if (Logging(session_)) {
        LogInput(session_, LogWords::Entry + Space);
    }
    BeforeDispatch();
    // A text longer than the box is refused whole, never cut: the panel stays open with it
    // and says how long it may be.
    if (!FitsBox(Space, EntrySpaceMaxLength)) {
        Message = TooLongForBox(EntrySpaceMaxLength);
        MessageLeft = static_cast<int>(RoundHalfEven((Place.width - MeasureText(Message, false)) / 2.0));
        Mark(Change::Panel);
        GiveFocus(FocusTarget::EntrySpace);
        return;
    }
    const Action* action = Find(WhereNext);
    if (action == nullptr) {
        return;
    }
    GiveFocus(action->button);
    Visible = false;
    Mark(Change::Panel);
    // The action may re-open the panel (or close the screen); copy what it needs first.
    const std::function<void()> apply = action->apply;
    if (apply) {
        apply();
    }
}

QString EntryPanelModel::Read() const
{
    QString text = AsPlainTyped(Space);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

void EntryPanelModel::EntryCancel_Click()
{
    LogInput(session_, LogWords::Escape);
    BeforeDispatch();
    const Action* action = Find(WhereNext);
    if (action == nullptr) {
        return;
    }
    GiveFocus(action->button);
    Visible = false;
    Mark(Change::Panel);
}

}  // namespace tarvelon
