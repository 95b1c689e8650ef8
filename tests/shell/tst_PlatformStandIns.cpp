/*
 * Checks the layer between the program and the system: the web host name, window messages, INI
 * files and the Hungarian texts of dialogs. The host and INI cases write real files and compare
 * what is read back or left on disk. The message cases use a small receiving object that records
 * what arrives and computes an answer from it. The last case temporarily replaces two process-wide
 * settings, the default locale and the message presenter, and scope guards put them back.
 */
#include "ShellTestSupport.h"

#include "platform/IniFile.h"
#include "platform/WindowMessage.h"
#include "shell/UVKHost.h"

#include "framework/model/UsrMessages.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/HungarianUi.h"
#include "platform/widgets/MessageBoxPresenter.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>
#include <functional>

using namespace shelltest;

namespace {

// Adds nothing to the shell fixture; it only gives these cases a suite name of their own. The
// message cases need no folders and use plain TEST.
class PlatformTest : public ShellTest
{
};

// Answers with the sum of both parameters, so one returned number shows that each arrived: 2 and 3
// give 5. Events that are not window messages go on to QObject.
class Receiver : public QObject
{
public:
    QList<int> got;
    // Plain pointers, kept for comparison only and not to be dereferenced, since the carried
    // object may be gone later.
    QList<QObject *> carried;
    bool event(QEvent *e) override
    {
        if (vk::WindowMessage *m = vk::asWindowMessage(e)) {
            got << m->msg();
            carried << m->object.data();
            m->result = qintptr(m->wParam) + m->lParam;
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

TEST_F(PlatformTest, WebHostComesFromTheFileBesideTheExecutable)
{
    // The flag tells a missing file from an empty one: the first gives the built-in host, the
    // second an empty name.
    struct Case { const char *name; QByteArray file; bool present; QString want; };
    // Surrounding white space and a byte order mark are dropped; a path, a query or an @ rejects
    // the whole content in favour of the built-in host. The UTF-16 entry needs its explicit
    // length, 2 bytes of mark plus 4 times 2, because it contains zero bytes. The oversized entry
    // would be a valid name after trimming, so only its size can reject it.
    const Case cases[] = {
        {"no file", QByteArray(), false, QStringLiteral("vendrik.example")},
        {"trailing line break", "web.example.hu\r\n", true, QStringLiteral("web.example.hu")},
        {"address and port", "  127.0.0.1:8443\n", true, QStringLiteral("127.0.0.1:8443")},
        {"UTF-8 mark", "\xEF\xBB\xBFwww.example.com", true, QStringLiteral("www.example.com")},
        {"UTF-16 mark", QByteArray("\xFF\xFEh\0o\0s\0t\0", 10), true, QStringLiteral("host")},
        {"empty file", "", true, QString()},
        {"a path would change every address", "evil.example/x?y=", true, QStringLiteral("vendrik.example")},
        {"credentials", "user@evil.example", true, QStringLiteral("vendrik.example")},
        {"larger than any host file", "big.example" + QByteArray(MaxHostFileSize, ' '), true,
         QStringLiteral("vendrik.example")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the previous case is still there, so it must go before a case that expects
        // none.
        QFile::remove(ExeDir() + QStringLiteral(".VK_HOSTNAME"));
        if (c.present)
            WriteFile(ExeDir() + QStringLiteral(".VK_HOSTNAME"), c.file);
        // The name is remembered after the first call; without this every case would get the
        // answer of the first.
        ForgetServerHostName();
        EXPECT_EQ(GetServerHostName(), c.want);
    }
}

TEST_F(PlatformTest, WebHostIsDecidedOnce)
{
    QFile::remove(ExeDir() + QStringLiteral(".VK_HOSTNAME"));
    EXPECT_EQ(GetServerHostName(), QStringLiteral("vendrik.example"));
    WriteFile(ExeDir() + QStringLiteral(".VK_HOSTNAME"), "later.example");
    EXPECT_EQ(GetServerHostName(), QStringLiteral("vendrik.example"));
}

TEST(WindowMessages, SentAndPostedMessagesReachTheirTargetWithTheirParameters)
{
    Receiver receiver;
    QObject carried;
    EXPECT_EQ(vk::sendWindowMessage(&receiver, 0x835C, 2, 3, &carried), 5);
    // Only queued here, so the receiver still holds just the sent message until the event loop
    // runs.
    vk::postWindowMessage(&receiver, 0x1FC0, 0, 0, &carried);
    EXPECT_EQ(receiver.got, QList<int>{0x835C}) << "posting waits for the loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.got, (QList<int>{0x835C, 0x1FC0}));
    EXPECT_EQ(receiver.carried.last(), &carried);
    EXPECT_EQ(vk::sendWindowMessage(nullptr, 0x835C), 0) << "a vanished target answers 0";
}

TEST(WindowMessages, CarriedObjectThatGoesBeforeDeliveryArrivesAsNull)
{
    Receiver receiver;
    // Allocated on the heap so that it can be destroyed between posting and delivery.
    auto *carried = new QObject;
    vk::postWindowMessage(&receiver, 0x82B6, 0, 0, carried);
    delete carried;
    QCoreApplication::processEvents();
    // An assertion rather than an expectation, because first() on an empty list is not allowed.
    ASSERT_EQ(receiver.carried.size(), 1);
    EXPECT_EQ(receiver.carried.first(), nullptr);
}

TEST_F(PlatformTest, IniFileReadsAndWritesLikeTheProfileFunctions)
{
    const QString path = ConfigDir() + QStringLiteral("t.ini");
    WriteFile(path, "; comment\n[Main]\nName = \"quoted value\" \nother=1\n\n[Second]\nKey=2\n");
    vk::IniFile ini(path);
    struct Case { const char *section; const char *key; QString want; };
    // Section and key names match regardless of case. The quotes around a value and the blank
    // after them are not part of what is read.
    const Case reads[] = {
        {"main", "NAME", QStringLiteral("quoted value")},
        {"Main", "other", QStringLiteral("1")},
        {"Second", "Key", QStringLiteral("2")},
        {"Second", "Missing", QStringLiteral("default")},
        {"Missing", "Key", QStringLiteral("default")},
    };
    for (const Case &c : reads)
        EXPECT_EQ(ini.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("default")), c.want)
            << c.section << "/" << c.key;

    // Replaces the line in place, though found under another spelling. The key takes the new
    // spelling while the section header keeps its own, so other=1 under [Main] becomes Other=3.
    ini.writeString(QStringLiteral("MAIN"), QStringLiteral("Other"), QStringLiteral("3"));
    ini.writeString(QStringLiteral("Main"), QStringLiteral("New"), QStringLiteral("ő"));
    ini.writeString(QStringLiteral("Third"), QStringLiteral("K"), QStringLiteral("v"));
    ini.eraseSection(QStringLiteral("second"));
    // A new key goes below the last key of its section, before the blank line, and a new section
    // goes to the end. Comment, quoting and trailing blank of untouched lines survive, and the new
    // value is stored as UTF-8.
    EXPECT_EQ(FileBytes(path), QByteArray("; comment\n[Main]\nName = \"quoted value\" \nOther=3\nNew=\xC5\x91\n\n[Third]\nK=v\n"));
}

TEST_F(PlatformTest, IniFileLargerThanAnyListReadsAsEmpty)
{
    const QString path = ConfigDir() + QStringLiteral("big.ini");
    WriteFile(path, "[MRU]\nFile1=a.xml\n");
    {
        QFile file(path); // sparse zeros after the lines
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // One byte over the limit. The valid lines at the start remain, so reading the default
        // below shows that the size alone made the file count as empty.
        ASSERT_TRUE(file.resize(vk::MaxIniFileSize + 1));
    }
    vk::IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("MRU"), QStringLiteral("File1"), QStringLiteral("none")), QStringLiteral("none"));
    // As for a file that cannot be read, the next write starts it afresh.
    ini.writeString(QStringLiteral("MRU"), QStringLiteral("File1"), QStringLiteral("b.xml"));
    EXPECT_EQ(FileBytes(path), QByteArray("[MRU]\nFile1=b.xml\n"));
}

// Qt's own dialogs and the message boxes speak Hungarian whatever the system's
// language: the translations of the distribution are loaded at start-up, and the
// message boxes name their buttons themselves.
TEST_F(PlatformTest, MessageBoxesAndQtsOwnDialogsSpeakHungarian)
{
    // A default-constructed QLocale is a copy of the current default, which the guard restores
    // even when an assertion leaves the test early.
    const QLocale before;
    // Starting from English makes sure that the Hungarian words cannot come from the machine's own
    // settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    ASSERT_TRUE(vk::installHungarianUi(*qApp)) << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QLocale().language(), QLocale::Hungarian);

    vk::MessageBoxPresenter boxes;
    vk::MessagePresenter *scripted = vk::messagePresenter();
    vk::setMessagePresenter(&boxes);
    // Declared after the boxes, so it runs before they are destroyed and the global pointer does
    // not outlive its object.
    const auto back = qScopeGuard([&] { vk::setMessagePresenter(scripted); });

    struct Case { const char *name; std::function<int()> show; QStringList buttons; QString pressed; int want; };
    // The wanted number is what the program function makes of the pressed button: OK gives 1 for
    // the faulty document, No gives 0 for the deed question. The error box has no result to pass
    // on, so its lambda returns a fixed 0.
    const Case cases[] = {
        {"save question", [] { return int(AskSaveChanges(QStringLiteral("kérelem.xml"))); },
         {QStringLiteral("&Igen"), QStringLiteral("&Nem"), QStringLiteral("Mégse")}, QStringLiteral("Mégse"),
         vk::Cancel},
        {"faulty document", [] { return int(ConfirmFaultyDocument()); }, {QStringLiteral("OK"), QStringLiteral("Mégse")},
         QStringLiteral("OK"), 1},
        {"deed question", [] { return int(AskFormatNotForModelContract()); },
         {QStringLiteral("&Igen"), QStringLiteral("&Nem")}, QStringLiteral("&Nem"), 0},
        {"error", [] { ShowFileCorrupt(); return 0; }, {QStringLiteral("OK")}, QStringLiteral("OK"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList seen;
        ModalScript modal([&](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            if (!box)
                return int(QDialog::Rejected);
            // The button is remembered and clicked only after the loop, so that all texts are
            // collected before the box closes.
            QAbstractButton *press = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                seen << button->text();
                if (button->text() == c.pressed)
                    press = button;
            }
            if (press)
                press->click();
            return box->result();
        });
        EXPECT_EQ(c.show(), c.want);
        // The order of the buttons in a message box depends on the platform's style, so both lists
        // are sorted and only their content is compared.
        std::sort(seen.begin(), seen.end());
        QStringList want = c.buttons;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(seen, want);
    }

    // The file dialog: its buttons and labels are Qt's own words.
    QStringList fileDialogTexts;
    {
        // Reads the texts while the dialog is open and then declines it, which is why the returned
        // file name must be empty.
        ModalScript modal([&](QDialog &dialog) {
            for (const QPushButton *button : dialog.findChildren<QPushButton *>())
                fileDialogTexts << button->text();
            for (const QLabel *label : dialog.findChildren<QLabel *>())
                fileDialogTexts << label->text();
            return int(QDialog::Rejected);
        });
        vk::SaveFileRequest request;
        request.filter = QStringLiteral("XML fájlok|*.xml");
        EXPECT_TRUE(vk::getSaveFileName(nullptr, request).isEmpty());
    }
    for (const QString &word : {QStringLiteral("Menté&s"), QStringLiteral("Mégse"), QStringLiteral("Fájl &neve:"),
                                QStringLiteral("Keresés itt:")})
        EXPECT_TRUE(fileDialogTexts.contains(word)) << fileDialogTexts.join(u'|').toStdString();
    // The English words must be gone as well; finding the Hungarian ones alone would not rule out
    // a half-translated dialog.
    EXPECT_FALSE(fileDialogTexts.contains(QStringLiteral("&Save")));
    EXPECT_FALSE(fileDialogTexts.contains(QStringLiteral("Cancel")));

    // The print dialog.
    QPrinter printer;
    // Only constructed and not run, so no script is needed; its buttons already exist at this
    // point.
    QPrintDialog print(&printer);
    QStringList printTexts;
    for (const QPushButton *button : print.findChildren<QPushButton *>())
        printTexts << button->text();
    EXPECT_TRUE(printTexts.contains(QStringLiteral("&Nyomtatás"))) << printTexts.join(u'|').toStdString();
    EXPECT_FALSE(printTexts.contains(QStringLiteral("&Print")));
}
