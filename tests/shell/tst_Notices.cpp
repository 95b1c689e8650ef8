/*
 * Drives the main window through start-up and checks which modal windows appear, in what order,
 * and what the settings file holds afterwards. The welcome window comes from messages posted at
 * the first showing, while the notice waits in the delayed poster, which the cases advance by
 * hand. The fixture's script answers each window according to flags and appends its kind to a
 * shared list; a probe built on other flags tells the main window whether it counts as active. A
 * flag must therefore be set before the start or tick it should affect. The last cases check the
 * two windows' texts and placement directly.
 */
#include "ShellTestSupport.h"

#include "framework/model/UsrMessages.h"

#include "framework/model/VerString.h"
#include "platform/WindowMessage.h"
#include "shell/ClickableLabel.h"
#include "shell/ClientBaseWarning.h"
#include "shell/FirstRunAbout.h"
#include "shell/ProgramSettings.h"
#include "shell/StoredSettings.h"
#include "shell/UDelayedPoster.h"
#include "shell/UMainWindow.h"
#include "shell/UWizard.h"

#include <QCheckBox>
#include <QCoreApplication>

using namespace shelltest;

namespace {

// Starts the main window the way the program does and records which start-up
// window came when, answering them as the case says.
class NoticesTest : public ShellTest
{
protected:
    // The caller keeps ownership of the window. Start has to come before the first Tick(), because
    // Window is null until then, and the probe is installed before show() so that the start-up
    // messages are already judged by it.
    void Start(TForm1 &window)
    {
        Window = &window;
        // On a slow machine the poster's own one-second timer can come due while
        // the first showing is processed; the notice then waits for the case's
        // own ticks, as it would behind a welcome window still being read.
        window.SetActiveFormProbe([this] {
            // The last condition takes effect only once "welcome" is in the list, so the welcome
            // window itself can still open during Start while a notice following it in the same
            // event loop pass is held back.
            return !OtherWindowActive && !InModal && !(InStart && Shown.contains(QStringLiteral("welcome")));
        });
        window.show();
        InStart = true;
        QCoreApplication::processEvents(); // the posted messages of the first showing
        InStart = false;
    }

    // Calls the poster directly, so a case decides when the queued notice is tried again instead
    // of waiting for a real timer.
    void Tick() { Window->DelayedPoster()->Tick(); }

    // Filled in order of appearance and not cleared by Start, so a case that starts a second
    // window has to clear it in between.
    QStringList Shown;
    bool UntickWelcome = false;
    bool UntickNotice = false;
    bool OtherWindowActive = false;
    bool InModal = false;
    bool InStart = false;
    bool StartPageHiddenDuringNotice = false;
    std::function<void()> DuringWelcome;
    // Not owned. It points to a local window of the running case, and both Tick() and the notice
    // branch of the script dereference it.
    TForm1 *Window = nullptr;
    ShellOpenRecorder Opened;

    // InModal is raised before DuringWelcome runs, so a Tick() made from there finds the main
    // window inactive. The script returns 0 whatever the boxes say; a choice reaches the program
    // only through the state of the check box.
    ModalScript Modal{[this](QDialog &dialog) {
        InModal = true;
        if (auto *welcome = dynamic_cast<TfrmFirstRunAbout *>(&dialog)) {
            Shown << QStringLiteral("welcome");
            EXPECT_TRUE(welcome->CheckBox1->isChecked()) << "ticked when it opens";
            if (DuringWelcome)
                DuringWelcome();
            if (UntickWelcome)
                welcome->CheckBox1->setChecked(false);
        } else if (auto *notice = dynamic_cast<TfrmClientBaseWarning *>(&dialog)) {
            Shown << QStringLiteral("notice");
            EXPECT_TRUE(notice->CheckBox1->isChecked()) << "ticked when it opens";
            // Has to be sampled while the notice is open, since the start page is visible again
            // once the notice has closed.
            StartPageHiddenDuringNotice = Window->StartPage()->isHidden();
            if (UntickNotice)
                notice->CheckBox1->setChecked(false);
        } else {
            Shown << QStringLiteral("other");
        }
        InModal = false;
        return 0;
    }};
};

// Keeps an absent key apart from one that exists with empty text: the first gives "<missing>", the
// second an empty string. The document must not be null.
QString ProgramKey(const vk::xml::DocumentPtr &doc, const char16_t *key)
{
    const vk::xml::Node node = doc->documentElement().findChild(QString::fromUtf16(SProgramSettings))
                                   .findChild(QString::fromUtf16(key));
    return node.isNull() ? QStringLiteral("<missing>") : node.peekText();
}

} // namespace

TEST_F(NoticesTest, FirstStartShowsTheWelcomeWindowThenTheNoticeAndKeepsTheProgramSettings)
{
    TForm1 window;
    // While the welcome window is open the queued notice meets another window and waits.
    DuringWelcome = [this] { Tick(); };
    Start(window);
    EXPECT_EQ(Shown, QStringList{QStringLiteral("welcome")});
    EXPECT_FALSE(window.StartPage()->isHidden());

    // No other window is open now, so the same queued notice that was held back during the welcome
    // window gets through.
    Tick();
    EXPECT_EQ(Shown, (QStringList{QStringLiteral("welcome"), QStringLiteral("notice")}));
    Tick();
    Tick();
    EXPECT_EQ(Shown.size(), 2) << "each notice at most once per run";

    // Both boxes stayed ticked, so neither hide key may have been written, while the three
    // ordinary program settings must be there with their default texts.
    const auto doc = ReadSettingsFile(SettingsPath());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->documentElement().localName(), QStringLiteral("Vendrik"));
    EXPECT_EQ(doc->documentElement().attribute(QStringLiteral("Verzió")), GetFileVersion());
    EXPECT_EQ(ProgramKey(doc, SAutoUpdateKey), QStringLiteral("Bekapcsolva"));
    EXPECT_EQ(ProgramKey(doc, SFlashingKey), QStringLiteral("Kikapcsolva"));
    EXPECT_EQ(ProgramKey(doc, STeaorPrintKey), QStringLiteral("Kikapcsolva"));
    EXPECT_EQ(ProgramKey(doc, SHideWelcomeKey), QStringLiteral("<missing>"));
    EXPECT_EQ(ProgramKey(doc, SHideDataProtectionKey), QStringLiteral("<missing>"));
}

TEST_F(NoticesTest, UntickedBoxesHideTheirWindowFromTheNextStartOn)
{
    struct Case { const char *name; bool untickWelcome; bool untickNotice; QStringList secondStart; const char16_t *savedKey; };
    const Case cases[] = {
        {"welcome unticked", true, false, {QStringLiteral("notice")}, SHideWelcomeKey},
        {"notice unticked", false, true, {QStringLiteral("welcome")}, SHideDataProtectionKey},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a first start without saved choices; otherwise the hide key of the
        // previous case would suppress a window here too.
        ResetFolders();
        UntickWelcome = c.untickWelcome;
        UntickNotice = c.untickNotice;
        {
            TForm1 first;
            Start(first);
            Tick();
            first.close();
        }
        // The hide key is an element with empty text. Had it not been written, ProgramKey would
        // return "<missing>" and the comparison would fail.
        EXPECT_EQ(ProgramKey(ReadSettingsFile(SettingsPath()), c.savedKey), QString()) << "saved at once";

        // List and flags belong to the fixture and survive the first window. Without this reset
        // the second start would be compared against the windows of both runs.
        Shown.clear();
        UntickWelcome = UntickNotice = false;
        TForm1 second;
        Start(second);
        Tick();
        Tick();
        EXPECT_EQ(Shown, c.secondStart);
        second.close();
    }
}

TEST_F(NoticesTest, StartWithAFileShowsNeitherWindow)
{
    TForm1 window(QStringLiteral("/docs/kérelem.xml"));
    // The file is opened as File > Open does; a missing one counts as damaged.
    Messages.expect(QString::fromUtf16(SShowFileCorrupt));
    Start(window);
    Tick();
    Tick();
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_FALSE(window.StartPage()->isHidden());
}

TEST_F(NoticesTest, WelcomeMeetingAnotherActiveWindowIsSkippedForThisRun)
{
    // Set before Start, so the probe already answers no when the posted welcome message is
    // handled.
    OtherWindowActive = true;
    TForm1 window;
    Start(window);
    Tick();
    EXPECT_TRUE(Shown.isEmpty());

    OtherWindowActive = false;
    // Gives a welcome message that might have been posted again the chance to arrive, so that its
    // absence from the list means something.
    QCoreApplication::processEvents();
    Tick();
    Tick();
    EXPECT_EQ(Shown, QStringList{QStringLiteral("notice")}) << "the posted welcome is not retried; the queued notice is";
}

TEST_F(NoticesTest, QueuedNoticeWaitsUntilTheMainWindowIsInFront)
{
    TForm1 window;
    Start(window);
    // Set only after Start, so the welcome window has already been shown and the two ticks concern
    // the notice alone.
    OtherWindowActive = true;
    Tick();
    Tick();
    EXPECT_EQ(Shown, QStringList{QStringLiteral("welcome")});
    OtherWindowActive = false;
    Tick();
    EXPECT_EQ(Shown, (QStringList{QStringLiteral("welcome"), QStringLiteral("notice")}));
}

TEST_F(NoticesTest, StartPageIsHiddenBehindTheNoticeAndComesBack)
{
    TForm1 window;
    Start(window);
    Tick();
    EXPECT_TRUE(StartPageHiddenDuringNotice);
    EXPECT_FALSE(window.StartPage()->isHidden());
}

TEST_F(NoticesTest, NewVersionMessageWaitsLikeTheNotices)
{
    TForm1 window;
    Start(window);
    // Sending returns the handler's answer directly. With the probe saying no, both messages must
    // report that they were not ready, and the same update message gives 0 once the flag is
    // cleared.
    OtherWindowActive = true;
    EXPECT_EQ(vk::sendWindowMessage(&window, WM_UPDATE_READY), NoticeNotReadyResult);
    EXPECT_EQ(vk::sendWindowMessage(&window, WM_SHOW_DATA_PROTECTION_NOTICE), NoticeNotReadyResult);
    OtherWindowActive = false;
    // Nothing recorded: the notice says a new version cannot install itself.
    Messages.expect(QString::fromUtf16(SShowUpdateNotInstallable1) + QString::fromUtf16(SShowUpdateNotInstallable2));
    EXPECT_EQ(vk::sendWindowMessage(&window, WM_UPDATE_READY), 0);
}

TEST_F(NoticesTest, WelcomeWindowShowsTheTwoPartVersionAndOpensTheMakersPage)
{
    UseBuiltInHost();
    TfrmFirstRunAbout welcome;
    EXPECT_EQ(welcome.Label1->text(), QStringLiteral("Vendrik ") + GetFileVersion2());
    EXPECT_TRUE(welcome.Label2->text().startsWith(welcome.Label1->text() + QLatin1Char(' ')));
    welcome.LinkLabel->Click();
    EXPECT_EQ(Opened.opened, QStringList{QStringLiteral("https://vendrik.example")});
}

TEST_F(NoticesTest, DataProtectionNoticeCarriesItsTexts)
{
    TfrmClientBaseWarning notice;
    EXPECT_EQ(notice.CheckBox1->text(), QStringLiteral("Ez az üzenet minden induláskor jelenjen meg"));
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Vendrik"));
    QStringList texts;
    // Searches all labels below the window, so the check does not depend on which label holds
    // which text.
    for (QLabel *label : notice.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Tájékoztatás")));
    EXPECT_TRUE(texts.contains(QString::fromUtf16(SClientBaseWarningText1)));
    EXPECT_TRUE(texts.contains(QString::fromUtf16(SClientBaseWarningText2)));
}

// The two start-up windows have no frame of their own and open centred on the
// main window.
TEST_F(NoticesTest, StartUpWindowsOpenCentredOnTheMainWindow)
{
    QWidget main;
    main.setGeometry(60, 40, 700, 520);
    main.show();
    TfrmFirstRunAbout welcome(&main);
    TfrmClientBaseWarning notice(&main);
    // The casts give both list entries the same pointer type, which the braced list needs because
    // the two classes differ.
    for (QDialog *window : {static_cast<QDialog *>(&welcome), static_cast<QDialog *>(&notice)}) {
        SCOPED_TRACE(window == &welcome ? "welcome window" : "data-protection notice");
        window->show();
        QCoreApplication::processEvents();
        const QPoint offset = window->frameGeometry().center() - main.frameGeometry().center();
        // Centres are whole pixels, so odd and even sizes can differ by one. An offset of (1, 0)
        // has length 1 and passes; (1, 1) has length 2 and fails.
        EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
        window->hide();
    }
}
