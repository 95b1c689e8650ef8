// The founding-paper dialogs, driven as the shell drives them: document and
// lawyer handed over, InitForm, shown only when there is a choice, the paper
// made on OK and saved through the file-dialog hook.
#include "support/ScriptedPresenter.h"

#include "rtf/RtfNeighbours.h"
#include "rtf/widgets/UvkFoundingDialogs.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/ShellOpen.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString fixturePath(const char *name)
{
    // VK_FIXTURES_DIR has to be a string literal macro, since it is joined to the text beside it
    // at compile time.
    return QStringLiteral(VK_FIXTURES_DIR "/declarations/") + QLatin1String(name);
}

// The fixture is itself the shell opener, and its hooks answer both the save dialog and the modal
// run, so no test waits for a user. Tests steer the answers through m_modalResult and m_cancelSave
// and read the counters afterwards. Each TEST_F gets a fresh object, so the counters start at zero
// and the temporary directory is empty.
class FoundingDialogs : public ::testing::Test, public vk::ShellOpener
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        vk::setShellOpener(this);
        // An empty name is how the hook reports a cancelled save dialog; otherwise each paper goes
        // to the same papir.rtf, a later one taking the place of an earlier one.
        vk::setSaveFileHook([this](const vk::SaveFileRequest &) {
            ++m_saveDialogs;
            return m_cancelSave ? QString() : file();
        });
        vk::setModalHook([this](QDialog &) {
            ++m_shown;
            return m_modalResult;
        });
        SetRtfFrameworkServices(&FrameworkRtfServices());
    }
    void TearDown() override
    {
        // The opener and both hooks hold this fixture's address, so they must be taken back before
        // it is destroyed, or the next user of them would call into a dead object.
        vk::setShellOpener(nullptr);
        vk::setSaveFileHook({});
        vk::setModalHook({});
        SetRtfFrameworkServices(nullptr);
    }
    bool open(const QString &target) override
    {
        m_opened << target;
        return true;
    }
    QString file() const { return m_dir.filePath(QStringLiteral("papir.rtf")); }
    // The text is searched as raw RTF, where accented letters stand as \'xx escapes:
    // "ALAP\'cdT\'d3I" is ALAPÍTÓI. A file that can't be opened gives an empty string, which fails
    // a check that a text is there but passes a check that one is absent.
    QString savedText() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    QStringList m_opened;
    int m_saveDialogs = 0;
    int m_shown = 0;
    int m_modalResult = QDialog::Accepted;
    bool m_cancelSave = false;
};

// The root is got from the document and is a plain pointer, so the two travel together and the
// document has to live as long as the root is used.
struct OpenedTemplate
{
    std::unique_ptr<TvkDocument> document;
    Uvk4SZM::TSzerződésminta *root = nullptr;
};

OpenedTemplate openTemplate(const char *name)
{
    OpenedTemplate t;
    auto parsed = vk::xml::Document::load(fixturePath(name));
    // ASSERT_ macros need a function returning void, so a fixture that does not load is thrown
    // instead, and the test framework reports it as a failure of the test.
    if (!parsed)
        throw std::runtime_error(parsed.error.toStdString());
    t.document = std::make_unique<TvkDocument>(parsed.document);
    t.root = Uvk4SZM::GetContractTemplateRootHandler(t.document.get());
    return t;
}

} // namespace

TEST_F(FoundingDialogs, OneMemberKftDecisionIsMadeWithoutADialog)
{
    auto document = Uvk4LOXML::LoadLODocument(fixturePath("ekft-founding.xml"));
    TvkFoundingDecisions_eKft dialog;
    // The dialog gets only a raw pointer. The document is declared before it and so is destroyed
    // after it.
    dialog.LétesítőOkirat = Uvk4LOXML::LODocumentRoot(*document);
    dialog.InitForm();
    EXPECT_FALSE(dialog.ChoicesAvailable());
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    // True here means that generation was not refused, even though no dialog was shown.
    EXPECT_TRUE(RunFoundingDialog(dialog, [&] { dialog.GenerateFoundingDecision(); }));
    EXPECT_EQ(m_shown, 0);
    EXPECT_EQ(m_opened, QStringList{file()});
    const QString rtf = savedText();
    EXPECT_TRUE(rtf.contains(QStringLiteral("ALAP\\'cdT\\'d3I HAT\\'c1ROZAT")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Ez\\'fcst Ede")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\*\\generator Vendrik ")));
}

TEST_F(FoundingDialogs, DuplicateMemberQuestionComesFirstAndNoMakesNoFile)
{
    OpenedTemplate t = openTemplate("kkt-duplicate.xml");
    TvkFoundingDecisions_KKT dialog;
    dialog.Szerződésminta = t.root;
    dialog.InitForm();
    EXPECT_EQ(dialog.ComboBox1->count(), 3);
    EXPECT_TRUE(dialog.ChoicesAvailable());
    vktest::ScriptedPresenter presenter;
    // The expected question and its answer are queued before the run, because the question is
    // asked from within GenerateFoundingDecision.
    presenter.expect(QString::fromUtf16(SAskDuplicateMemberNames), vk::No);
    // The result tells that the dialog was accepted, not that a paper was made: it stays true
    // although No stops the generation.
    EXPECT_TRUE(RunFoundingDialog(dialog, [&] { dialog.GenerateFoundingDecision(); }));
    EXPECT_EQ(m_shown, 1);
    // No save dialog at all proves that the question comes before the file name is asked for.
    EXPECT_EQ(m_saveDialogs, 0);
    EXPECT_FALSE(QFile::exists(file()));

    // Yes goes on: the minutes name the chosen persons.
    presenter.expect(QString::fromUtf16(SAskDuplicateMemberNames), vk::Yes);
    dialog.ComboBox1->setCurrentIndex(1);
    dialog.GenerateFoundingDecision();
    const QString rtf = savedText();
    EXPECT_TRUE(rtf.contains(QStringLiteral("egyhang\\'fa d\\'f6nt\\'e9s\\'e9vel T\\'f3th B\\'e9la tag")));
}

TEST_F(FoundingDialogs, CancelledSaveLeavesNoFile)
{
    OpenedTemplate t = openTemplate("bt-founding.xml");
    TvkFoundingWarrant dialog;
    dialog.Szerződésminta = t.root;
    dialog.InitForm();
    EXPECT_FALSE(dialog.ChoicesAvailable()); // one named general partner
    // From here the save hook returns an empty name; the dialog is still asked for once, but
    // nothing is written or opened.
    m_cancelSave = true;
    EXPECT_TRUE(RunFoundingDialog(dialog, [&] { dialog.GenerateFoundingWarrant(); }));
    EXPECT_EQ(m_saveDialogs, 1);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(FoundingDialogs, ManagingDirectorListsOfferNaturalPersonsOnly)
{
    auto document = Uvk4LOXML::LoadLODocument(fixturePath("kft-founding.xml"));
    auto *root = Uvk4LOXML::LODocumentRoot(*document);
    TvkFoundingDecisions_Kft minutes;
    minutes.LétesítőOkirat = root;
    minutes.InitForm();
    EXPECT_EQ(minutes.cbxElnok->count(), 1); // the firm and the empty member are left out
    EXPECT_EQ(minutes.cbxElnok->itemText(0), QStringLiteral("Arany Anna"));

    TvkDeposit_Kft deposit;
    deposit.LétesítőOkirat = root;
    deposit.InitForm();
    EXPECT_FALSE(deposit.ChoicesAvailable());
    deposit.GenerateDepositKft();
    EXPECT_TRUE(savedText().contains(QStringLiteral("h\\'e1zip\\'e9nzt\\'e1r\\'e1ba")));

    // Cancelling a shown dialog makes nothing.
    TvkFoundingDecisions_KKT empty; // no document: empty lists, OK disabled
    empty.InitForm();
    // An empty list counts as something to show, unlike a list with a single entry, so the paper
    // is not made silently with nobody in it.
    EXPECT_TRUE(empty.ChoicesAvailable());
    EXPECT_FALSE(empty.Button1->isEnabled());
    m_modalResult = QDialog::Rejected;
    bool generated = false;
    EXPECT_FALSE(RunFoundingDialog(empty, [&] { generated = true; }));
    EXPECT_FALSE(generated);
}

// The members list and the apport declaration of a Kft and of a one-member Kft,
// run as the shell runs them: with two managing directors the dialog is shown,
// and the paper is signed by the one chosen in it.
TEST_F(FoundingDialogs, MembersListAndApportAreSignedByTheChosenDirector)
{
    struct Case
    {
        const char *name;
        const char *fixture;
        // This picks the dialog class; oneMember then picks which of its two Generate methods
        // runs.
        bool membersList;
        bool oneMember;
        const char *paper; // a text only that paper carries
    };
    const Case cases[] = {
        {"members list of a Kft", "kft-founding.xml", true, false, "TAGJEGYZ\\'c9KE"},
        {"members list of a one-member Kft", "ekft-founding.xml", true, true, "TAGJEGYZ\\'c9KE"},
        {"apport of a Kft", "kft-founding.xml", false, false, "nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1sukat"},
        {"apport of a one-member Kft", "ekft-founding.xml", false, true,
         "nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1sukat"},
    };
    // The names are spelled as UTF-8 bytes. A \x escape takes in every hex digit after it, so when
    // editing, split the literal wherever a letter from a to f or a digit would follow one.
    const QByteArray second = "<\xC3\x9Cgyvezet\xC5\x91><Term\xC3\xA9szetesSzem\xC3\xA9ly><N\xC3\xA9v>Bronz Benedek</N\xC3\xA9v>"
                              "</Term\xC3\xA9szetesSzem\xC3\xA9ly></\xC3\x9Cgyvezet\xC5\x91>";
    const QByteArray closing = "</\xC3\x9Cgyvezet\xC3\xA9sK\xC3\xA9pviselet>";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile fixture(fixturePath(c.fixture));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        QByteArray text = fixture.readAll();
        ASSERT_TRUE(text.contains(closing));
        // Put just before the closing tag, the new director comes after the fixture's own one and
        // so gets index 1 in the list.
        text.replace(closing, second + closing);
        const QString path = m_dir.filePath(QStringLiteral("ket-ugyvezeto.xml"));
        {
            // The inner scope closes the file, and so flushes it, before LoadLODocument reads it.
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        auto document = Uvk4LOXML::LoadLODocument(path);
        auto *root = Uvk4LOXML::LODocumentRoot(*document);
        ASSERT_NE(root, nullptr);
        // All four cases share one fixture object and one output file, so leftovers of the
        // previous case are cleared; an old paper could otherwise satisfy the checks below.
        QFile::remove(file());
        m_shown = 0;
        m_opened.clear();

        TvkMembersList_Kft list;
        TvkApport_Kft apport;
        // The cast gives both branches a common type; without it the two unrelated dialog classes
        // could not stand in one conditional.
        TvkManagingDirectorDialog &dialog = c.membersList ? static_cast<TvkManagingDirectorDialog &>(list) : apport;
        dialog.LétesítőOkirat = root;
        dialog.InitForm();
        ASSERT_EQ(dialog.cbxUgyvezeto->count(), 2);
        EXPECT_TRUE(dialog.ChoicesAvailable());
        // Choosing the second entry is what gives the check its worth: the first would be signed
        // by the fixture's own director.
        dialog.cbxUgyvezeto->setCurrentIndex(1);
        // The Generate methods are called on the concrete dialogs, while the shared steps go
        // through the base reference to the same object.
        const auto generate = [&] {
            if (c.membersList)
                c.oneMember ? list.GenerateMembersListeKft() : list.GenerateMembersListKft();
            else
                c.oneMember ? apport.GenerateApporteKft() : apport.GenerateApportKft();
        };
        EXPECT_TRUE(RunFoundingDialog(dialog, generate));
        EXPECT_EQ(m_shown, 1);
        EXPECT_EQ(m_opened, QStringList{file()});
        const QString rtf = savedText();
        EXPECT_TRUE(rtf.contains(QLatin1String(c.paper))) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains(QStringLiteral("Bronz Benedek"))) << "signed by the chosen director";
        EXPECT_FALSE(rtf.contains(QStringLiteral("<c"))) << "a signatory tag left unfilled";

        // Cancelled, nothing is made.
        QFile::remove(file());
        m_modalResult = QDialog::Rejected;
        EXPECT_FALSE(RunFoundingDialog(dialog, generate));
        EXPECT_FALSE(QFile::exists(file()));
        // Set back for the next case, whose first run must be accepted.
        m_modalResult = QDialog::Accepted;
    }
}
