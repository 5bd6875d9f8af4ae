// The program's windows as models alone.
#include "app/headlesswindows.h"

#include "log/entryplayer.h"
#include "screens/algebrapicturemodel.h"
#include "screens/balancepicturemodel.h"

namespace tarvelon {

// The menu model receives this object as its shell while construction is still under way. The
// session is pointed at it afterwards, in the body.
HeadlessWindows::HeadlessWindows(Session& session) : session_(session), menu_(session, *this)
{
    session_.shell = this;
}

HeadlessWindows::~HeadlessWindows()
{
    // Another shell may have been set since, and that one must stay in place.
    if (session_.shell == this) {
        session_.shell = nullptr;
    }
    // Screens leave without their closing steps, as windows destroyed with the program do.
    screen_.reset();
    closedScreens_.clear();
}

// Replaced models are kept until the next opening instead of being destroyed at once, so a model
// whose own method leads to its replacement still exists while that method returns.
void HeadlessWindows::FreeClosed()
{
    closedScreens_.clear();
    closedDialogs_.clear();
}

// A closed dialog stays in dialog_ until it is replaced, so it counts as absent here. Entries and
// clicks that arrive after closing therefore do nothing.
EnterEquationModel* HeadlessWindows::EquationDialog() const
{
    return dialog_ && !dialog_->Closed ? dialog_.get() : nullptr;
}

// A freshly loaded menu is hidden until ShowMainMenu; loading it again leaves its visibility
// alone.
void HeadlessWindows::LoadMainMenu()
{
    if (!menuLoaded_) {
        menuLoaded_ = true;
        menuShown_ = false;
    }
}

void HeadlessWindows::UnloadMainMenu()
{
    menuLoaded_ = false;
    menuShown_ = false;
}

void HeadlessWindows::ShowMainMenu()
{
    if (menuLoaded_) {
        menuShown_ = true;
        // Counts every show, even of a menu already visible, so SectionStarts can notice one that
        // leaves the visibility unchanged.
        ++menuShows_;
    }
}

void HeadlessWindows::HideMainMenu() { menuShown_ = false; }

void HeadlessWindows::OpenPuzzleScreen()
{
    // Must come before the move below, or the screen being replaced would be destroyed right away.
    FreeClosed();
    if (screen_) {
        closedScreens_.push_back(std::move(screen_));
    }
    // Levels up to 8 use the balance picture, 9 and above the algebra picture.
    if (session_.Level > 8) {
        auto screen = std::make_unique<AlgebraPictureModel>(session_);
        AlgebraPictureModel& opened = *screen;
        screen_ = std::move(screen);
        // The screen is already owned by screen_ when it opens, so code run by Open can find it
        // there. The reference stays good because only the pointer was moved.
        opened.ForgoPictures();
        opened.Open();
    } else {
        auto screen = std::make_unique<BalancePictureModel>(session_);
        BalancePictureModel& opened = *screen;
        screen_ = std::move(screen);
        opened.ForgoPictures();
        opened.Open();
    }
}

void HeadlessWindows::OpenEnterAnEquation()
{
    FreeClosed();
    if (dialog_) {
        closedDialogs_.push_back(std::move(dialog_));
    }
    dialog_ = std::make_unique<EnterEquationModel>(session_);
}

void HeadlessWindows::OpenAbout() { aboutOpen_ = true; }

void HeadlessWindows::SetEquationEntry(const QString& text)
{
    if (EnterEquationModel* dialog = EquationDialog()) {
        dialog->EquationEntry = text;
    }
}

void HeadlessWindows::EquationOK_Click()
{
    if (EnterEquationModel* dialog = EquationDialog()) {
        dialog->OK();
    }
}

void HeadlessWindows::EquationCancel_Click()
{
    if (EnterEquationModel* dialog = EquationDialog()) {
        dialog->Cancel();
    }
}

void HeadlessWindows::CloseAbout()
{
    if (aboutOpen_) {
        // Cleared before the menu is told, so a call back into CloseAbout does nothing.
        aboutOpen_ = false;
        menu_.AboutClosed();
    }
}

void HeadlessWindows::ClosePuzzleScreen()
{
    if (PuzzleScreen* screen = session_.CurrentPuzzleScreen()) {
        screen->Close();
    }
}

// The menu is unloaded last, because closing the about window still calls into it.
void HeadlessWindows::CloseAll()
{
    ClosePuzzleScreen();
    if (EnterEquationModel* dialog = EquationDialog()) {
        dialog->Cancel();
    }
    CloseAbout();
    menu_.Unload();
}

// Replays the whole log once without windows and notes the state on entering each section. The
// result is indexed by section number; an empty log or index gives default states.
std::vector<SectionStartState> SectionStarts(const LoadedLog& log, const SectionIndex& sections)
{
    const int entryCount = log.EntryCount;
    std::vector<SectionStartState> starts(std::size_t(std::max(sections.SectionCount, 0) + 1));
    if (entryCount <= 0 || sections.SectionCount <= 0) {
        return starts;
    }
    ReplaySession replaying;
    Session& session = replaying.session;
    // An end of the program met in the replay must not end this process.
    session.EndProgram = [](int) {};
    HeadlessWindows windows(session);
    EntryPlayer player(session, windows, &replaying.clock);
    LoadedSource source(log, sections);
    player.Load(&source);
    player.Rewind();
    int shows = windows.MainMenuShows();
    // Compares with the count taken before the latest step, so the last field tells whether that
    // step showed the menu.
    auto now = [&] {
        const MainMenuModel& menu = windows.Menu();
        return SectionStartState{session.Score, windows.MainMenuLoaded(), windows.MainMenuVisible(),
                                 static_cast<std::int16_t>(menu.ScoreDisplay.toInt()),
                                 static_cast<std::int16_t>(menu.LevelScrollValue),
                                 windows.MainMenuShows() != shows};
    };
    int section = player.Section();
    starts[std::size_t(section)] = now();
    while (!player.Done()) {
        shows = windows.MainMenuShows();
        player.Step();
        // A step can pass over sections that hold nothing but their separator.
        for (; section < player.Section(); ++section) {
            // A step from section 2 to 5 gives sections 3, 4 and 5 the same state.
            starts[std::size_t(section) + 1] = now();
        }
    }
    // The source was declared after the player and is destroyed first, so the player is cleared
    // while it still exists.
    player.Clear();
    return starts;
}

}  // namespace tarvelon
