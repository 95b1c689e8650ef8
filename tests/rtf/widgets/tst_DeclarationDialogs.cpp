// The three declaration dialogs, driven as the shell drives them: lawyer and
// request handed over, filled, shown through the modal hook, generated on OK,
// saved through the file-dialog hook and opened through the recorded opener.
#include "support/FieldListDriver.h"
#include "support/LayoutChecks.h"
#include "support/ScriptedPresenter.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include "../RtfTestSupport.h"

#include "rtf/RtfNeighbours.h"
#include "rtf/URTFGeneratorVK.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFEscape.h"
#include "rtf/widgets/URTFSaveGenerated.h"
#include "rtf/widgets/UvkPersonCheckList.h"
#include "rtf/widgets/UvkPropertyUsage.h"
#include "rtf/widgets/UvkSubscriberPicker.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/ShellOpen.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

QString fixturePath(const char *name)
{
    return QStringLiteral(VK_FIXTURES_DIR "/declarations/") + QLatin1String(name);
}

vk::xml::DocumentPtr loadXML(const char *name)
{
    auto loaded = vk::xml::Document::load(fixturePath(name));
    if (!loaded)
        throw std::runtime_error(loaded.error.toStdString());
    return loaded.document;
}

TLawyer sampleLawyer()
{
    TLawyer l;
    l.Name = QStringLiteral("Dr. Szabó Győző");
    l.KASZ = QStringLiteral("36061234");
    l.Address.ZipNo = QStringLiteral("1052");
    l.Address.City = QStringLiteral("Budapest");
    return l;
}

// The save dialog answered with a file of a temporary folder (or cancelled),
// the opener recorded, the modal windows worked by a script, the framework's
// helpers installed.
class DeclarationDialogs : public ::testing::Test, public vk::ShellOpener
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        vk::setShellOpener(this);
        vk::setSaveFileHook([this](const vk::SaveFileRequest &request) {
            m_requests << request;
            return m_cancelSave ? QString() : m_dir.filePath(QStringLiteral("nyilatkozat.rtf"));
        });
        SetRtfFrameworkServices(&FrameworkRtfServices());
    }
    void TearDown() override
    {
        vk::setShellOpener(nullptr);
        vk::setSaveFileHook({});
        vk::setModalHook({});
        SetRtfFrameworkServices(nullptr);
    }
    bool open(const QString &target) override
    {
        m_opened << target;
        return !m_noProgram;
    }
    QString savedText() const
    {
        QFile file(m_dir.filePath(QStringLiteral("nyilatkozat.rtf")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    bool saved() const { return QFile::exists(m_dir.filePath(QStringLiteral("nyilatkozat.rtf"))); }

    QTemporaryDir m_dir;
    QList<vk::SaveFileRequest> m_requests;
    QStringList m_opened;
    bool m_cancelSave = false;
    bool m_noProgram = false; // no program is registered for the file
};

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

// The acceptance list of the Kft registration: both managers ticked, sorted;
// the paper holds both, one page each, saved as the convention says and opened.
TEST_F(DeclarationDialogs, PersonCheckListMakesOneFileOfTicked)
{
    TvkPersonCheckList dialog;
    dialog.Lawyer = sampleLawyer();
    dialog.SetXML(loadXML("kft-registration.xml"));
    EXPECT_EQ(dialog.GetCégforma(), 7);
    dialog.FillChecklistForElected();
    ASSERT_EQ(dialog.CheckList()->count(), 2);
    EXPECT_TRUE(itemTexts(dialog.CheckList()).at(0).startsWith(QStringLiteral("Kovács János")));
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), SPersonCheckListCaption);
    EXPECT_EQ(dialog.CheckAllButton()->toolTip(), QStringLiteral("Az összeset kijelöli"));

    vk::setModalHook([](QDialog &d) {
        auto &list = static_cast<TvkPersonCheckList &>(d);
        list.OKButton()->click();
        return d.result();
    });
    ASSERT_EQ(vk::runModal(dialog), QDialog::Accepted);
    dialog.GenerateElected();
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests.at(0).title, QStringLiteral("Generált dokumentum mentése..."));
    EXPECT_EQ(m_requests.at(0).filter, QStringLiteral("Rich Text formátum|*.rtf"));
    EXPECT_EQ(m_requests.at(0).defaultSuffix, QStringLiteral("rtf"));
    EXPECT_TRUE(m_requests.at(0).overwritePrompt);
    const QString text = savedText();
    EXPECT_EQ(text.count(QStringLiteral("\\page")), 1);
    EXPECT_LT(text.indexOf(QStringLiteral("Kov\\'e1cs J\\'e1nos")), text.indexOf(QStringLiteral("Nagy \\'c9va")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), text.count(u'\n'));
    EXPECT_EQ(m_opened, QStringList{m_dir.filePath(QStringLiteral("nyilatkozat.rtf"))});
}

TEST_F(DeclarationDialogs, PersonCheckListTicksAndCancel)
{
    TvkPersonCheckList dialog;
    dialog.SetXML(loadXML("kft-registration.xml"));
    dialog.FillChecklistForGt23();
    ASSERT_EQ(dialog.CheckList()->count(), 2);
    dialog.UncheckAllButton()->click();
    EXPECT_FALSE(dialog.OKButton()->isEnabled());
    dialog.CheckList()->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
    dialog.CheckList()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(dialog.OKButton()->isEnabled());
    dialog.CheckAllButton()->click();
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
    dialog.CheckList()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dialog.CheckedEntries().size(), 1);

    // The user cancels the save dialog: nothing written, nothing opened.
    m_cancelSave = true;
    dialog.GenerateGt23();
    EXPECT_EQ(m_requests.size(), 1);
    EXPECT_FALSE(saved());
    EXPECT_TRUE(m_opened.isEmpty());
}

// A person listed once per description; one without a template not at all.
TEST_F(DeclarationDialogs, PersonCheckListSkipsDuplicatesAndUnchosen)
{
    const QString person = QStringLiteral(
        "<Alrovat Törölve=\"false\"><Tisztség><VezetőTisztségviselő>%1</VezetőTisztségviselő></Tisztség>"
        "<TermészetesSzemély><Személymutató><Név>%2</Név></Személymutató></TermészetesSzemély></Alrovat>");
    const QString xml =
        QStringLiteral("<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"09\"><ÁltalánosAdatok><KépviseletreJogosultak>")
        + person.arg(QStringLiteral("ügyvezető"), QStringLiteral("Kiss Anna"))
        + person.arg(QStringLiteral("ügyvezető"), QStringLiteral("Kiss Anna"))
        + person.arg(QStringLiteral("igazgatósági tag"), QStringLiteral("Nagy Ferenc"))
        + person.arg(QStringLiteral("ügyvezető"), QStringLiteral("Arany Béla"))
        + QStringLiteral("</KépviseletreJogosultak></ÁltalánosAdatok></CégbejegyzésiKérelem></Nyomtatvány>");
    auto parsed = vk::xml::Document::parseString(xml);
    ASSERT_TRUE(parsed);
    TvkPersonCheckList dialog;
    dialog.SetXML(parsed.document);
    dialog.FillChecklistForGt23();
    EXPECT_EQ(itemTexts(dialog.CheckList()), (QStringList{QStringLiteral("Arany Béla"), QStringLiteral("Kiss Anna")}));
    dialog.FillChecklistForSupervisor();
    EXPECT_EQ(dialog.CheckList()->count(), 0);
    EXPECT_FALSE(dialog.OKButton()->isEnabled());
}

// Shown under the installed fonts, the list holds every person's line whole:
// no horizontal scroll bar, every caption and button text fits.
TEST_F(DeclarationDialogs, PersonCheckListShowsEveryLineWhole)
{
    for (auto [name, fill] : {std::pair{"elected", &TvkPersonCheckList::FillChecklistForElected},
                              std::pair{"gt23", &TvkPersonCheckList::FillChecklistForGt23}}) {
        SCOPED_TRACE(name);
        TvkPersonCheckList dialog;
        dialog.SetXML(loadXML("kft-registration.xml"));
        (dialog.*fill)();
        ASSERT_GT(dialog.CheckList()->count(), 0);
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(QStringLiteral(VK_BUILD_DIR "/personchecklist-%1.png").arg(QLatin1String(name))));
        const QStringList problems = vktest::LayoutProblems(&dialog) + vktest::ScrollBarProblems(&dialog);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        for (QToolButton *button : {dialog.CheckAllButton(), dialog.UncheckAllButton()})
            EXPECT_FALSE(vktest::IsBlank(button->grab().toImage()));
    }
}

// OK refuses while an identity value is missing, in the fixed order; then the
// specimen signature is made for the chosen person.
TEST_F(DeclarationDialogs, SubscriberPickerChecksIdentityInOrder)
{
    vktest::ScriptedPresenter presenter;
    TvkSubscriberPicker dialog;
    dialog.Lawyer = sampleLawyer();
    dialog.FXML = loadXML("kft-registration.xml");
    dialog.FormShow();
    ASSERT_EQ(dialog.PickList()->count(), 2);
    EXPECT_FALSE(dialog.OKButton()->isEnabled());
    EXPECT_EQ(dialog.NationalityEdit()->text(), QStringLiteral("magyar"));
    dialog.PickList()->setEditText(dialog.PickList()->itemText(1));
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
    EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Nagy Éva"));
    EXPECT_EQ(dialog.HungarianAddress()->vkSzint->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.OfficeLabel()->text(), QStringLiteral("ügyvezető"));
    // Editing the pick text afterwards keeps OK and the copied data.
    dialog.PickList()->setEditText(QStringLiteral("Nagy"));
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
    EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Nagy Éva"));

    dialog.NationalityEdit()->setText(QStringLiteral("  "));
    presenter.expect(QStringLiteral("A személyi igazolvány számát ki kell tölteni!"));
    dialog.Button1Click();
    dialog.IDCardEdit()->setText(QStringLiteral("123456AB"));
    presenter.expect(QStringLiteral("Az állampolgárságot ki kell tölteni!"));
    dialog.Button1Click();
    dialog.NationalityEdit()->setText(QStringLiteral("magyar"));
    presenter.expect(QStringLiteral("A lakcímkártya számát ki kell tölteni!"));
    dialog.Button1Click();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_FALSE(saved());
    dialog.AddressCardEdit()->setText(QStringLiteral("654321CD"));
    dialog.Button1Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QString text = savedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Al\\'e1\\'edr\\'e1s-minta")));
    EXPECT_TRUE(text.contains(QStringLiteral("Alul\\'edrott Nagy \\'c9va (an.: Szab\\'f3 Ilona) 9022 Gy\\'f5r Kossuth Lajos utca 7 2 em. 5 ajt\\'f3 sz\\'e1m")));
    EXPECT_TRUE(text.contains(QStringLiteral("(\\'fcgyvezet\\'f5)")));
    EXPECT_TRUE(text.contains(QStringLiteral("123456AB")));
    EXPECT_EQ(m_opened.size(), 1);
}

// One candidate is chosen at once; an office other than "cégvezető" or
// "végelszámoló" is left for the paper to be filled by hand; a foreign address
// is used when only that one is complete.
TEST_F(DeclarationDialogs, SubscriberPickerSingleForeignCandidate)
{
    const QString xml = QStringLiteral(
        "<Nyomtatvány><VáltozásbejegyzésiKérelem Cégforma=\"09\"><ÁltalánosAdatok><KépviseletreJogosultak>"
        "<Alrovat Törölve=\"false\"><Tisztség><Tisztségviselő>tag</Tisztségviselő></Tisztség>"
        "<TermészetesSzemély><Személymutató><Név>Müller Hans</Név><AnyjaNeve>Weber Anna</AnyjaNeve>"
        "<KülföldiLakóhely><TagoltCím><Ország>AT</Ország><Irsz>1010</Irsz><Hely>Wien</Hely><Terület>Graben</Terület>"
        "<Hsz>4</Hsz></TagoltCím></KülföldiLakóhely></Személymutató></TermészetesSzemély></Alrovat>"
        "</KépviseletreJogosultak></ÁltalánosAdatok></VáltozásbejegyzésiKérelem></Nyomtatvány>");
    auto parsed = vk::xml::Document::parseString(xml);
    ASSERT_TRUE(parsed);
    TvkSubscriberPicker dialog;
    dialog.FXML = parsed.document;
    dialog.FormShow();
    ASSERT_EQ(dialog.PickList()->count(), 1);
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
    EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Müller Hans"));
    EXPECT_EQ(dialog.OfficeLabel()->text(), QStringLiteral("(kézi kitöltés a generált dokumentumban)"));
    EXPECT_TRUE(dialog.OfficeLabel()->font().italic());
    EXPECT_EQ(dialog.FAddressToUse, atForeign);
    const TProcurator p = dialog.Procurator();
    EXPECT_EQ(p.Address.Country, QStringLiteral("AT"));
    EXPECT_EQ(p.OfficeName, QString());
    dialog.IDCardEdit()->setText(QStringLiteral("X1"));
    dialog.AddressCardEdit()->setText(QStringLiteral("Y2"));
    dialog.Button1Click();
    const QString text = savedText();
    EXPECT_TRUE(text.contains(QStringLiteral("AT-1010 Wien Graben 4 sz\\'e1m")));
    EXPECT_TRUE(text.contains(QStringLiteral("(Tiszts\\'e9g:..............................)")));
    EXPECT_TRUE(text.contains(QStringLiteral("v\\'e1ltoz\\'e1sbejegyz\\'e9si")));
}

// Values longer than their boxes show from their start ("Dr. ...", not "...
// Zsigmond"), seen on the dialog's pixels: with one candidate put in at once
// (the name then has the focus) and with a candidate chosen from the list.
TEST_F(DeclarationDialogs, SubscriberPickerShowsLongValuesFromTheirStart)
{
    const QString entry = QStringLiteral(
        "<Alrovat Törölve=\"false\"><Tisztség><Tisztségviselő>cégvezető</Tisztségviselő></Tisztség>"
        "<TermészetesSzemély><Személymutató><Név>%1</Név><AnyjaNeve>Hosszúmezei-Kisfaludy Erzsébet Katalin Mária"
        "</AnyjaNeve><Lakóhely><TagoltCím><Irsz>1111</Irsz><Hely>Budapest</Hely><Terület>Szent Gellért rakparti "
        "Villányi</Terület><Jelleg>út</Jelleg><Hsz>3</Hsz></TagoltCím></Lakóhely></Személymutató>"
        "</TermészetesSzemély></Alrovat>");
    const QString first = QStringLiteral("Dr. Kisfaludy-Wesselényi Szentgyörgyvölgyi Ferenc Zsigmond Ödön");
    const QString second = QStringLiteral("Dr. Szentgyörgyvölgyi-Hosszúmezei Kristóf Zsigmond Ákos");
    const auto request = [&](const QStringList &names) {
        QString xml = QStringLiteral("<Nyomtatvány><VáltozásbejegyzésiKérelem Cégforma=\"09\"><ÁltalánosAdatok>"
                                     "<KépviseletreJogosultak>");
        for (const QString &name : names)
            xml += entry.arg(name);
        xml += QStringLiteral("</KépviseletreJogosultak></ÁltalánosAdatok></VáltozásbejegyzésiKérelem></Nyomtatvány>");
        auto parsed = vk::xml::Document::parseString(xml);
        EXPECT_TRUE(parsed) << parsed.error.toStdString();
        return parsed.document;
    };
    const auto expectShownFromStart = [](TvkSubscriberPicker &dialog) {
        QCoreApplication::processEvents();
        EXPECT_FALSE(vktest::ValueFitProblems(dialog.PickList()).isEmpty()) << "the chosen line is longer than its box";
        const QStringList problems = vktest::ValueStartProblems(&dialog);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    };
    {
        SCOPED_TRACE("one candidate");
        TvkSubscriberPicker dialog;
        dialog.FXML = request({first});
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_EQ(dialog.NameEdit()->text(), first);
        EXPECT_TRUE(dialog.NameEdit()->hasFocus());
        expectShownFromStart(dialog);
    }
    {
        SCOPED_TRACE("chosen from the list");
        TvkSubscriberPicker dialog;
        dialog.FXML = request({first, second});
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.PickList()->setFocus();
        vktest::WindowKey(dialog.PickList(), Qt::Key_Down);
        ASSERT_FALSE(dialog.NameEdit()->text().isEmpty());
        expectShownFromStart(dialog);
    }
}

// A registration with one representative and one seat needs no choice: the
// shell generates at once, as it would after OK.
TEST_F(DeclarationDialogs, PropertyUsageWithoutChoices)
{
    std::unique_ptr<TvkDocument> document = Uvk4XMLGenerator::LoadCourtFormRequest(fixturePath("kft-registration-one.xml"));
    TvkPropertyUsage dialog;
    dialog.Lawyer = sampleLawyer();
    dialog.FCégbejegyzésiKérelem = RegistrationRequestOf(*document);
    ASSERT_NE(dialog.FCégbejegyzésiKérelem, nullptr);
    dialog.InitForm();
    EXPECT_FALSE(dialog.ChoicesAvailable());
    EXPECT_EQ(dialog.RepresentativeList()->currentText(), QStringLiteral("Kovács János"));
    EXPECT_TRUE(dialog.PropertyList()->currentText().startsWith(QStringLiteral("Székhely: ")));
    EXPECT_TRUE(dialog.OKButton()->isEnabled());
    dialog.GeneratePropertyUsage();
    const QString text = savedText();
    EXPECT_TRUE(text.contains(QStringLiteral("ingatlant sz\\'e9khelyk\\'e9nt")));
    EXPECT_TRUE(text.contains(QStringLiteral("(Cg. 01-09-123456, k\\'e9pv.: Kov\\'e1cs J\\'e1nos)")));
    EXPECT_EQ(m_opened.size(), 1);
}

// A change request always shows the dialog: the representative is typed or
// picked, a branch reads "telephelyként".
TEST_F(DeclarationDialogs, PropertyUsageOfAChangeRequest)
{
    std::unique_ptr<TvkDocument> document = Uvk4XMLGenerator::LoadCourtFormRequest(fixturePath("kft-change.xml"));
    TvkPropertyUsage dialog;
    dialog.Lawyer = sampleLawyer();
    dialog.FVáltozásbejegyzésiKérelem = ChangeRequestOf(*document);
    ASSERT_NE(dialog.FVáltozásbejegyzésiKérelem, nullptr);
    dialog.InitForm();
    EXPECT_TRUE(dialog.ChoicesAvailable());
    EXPECT_TRUE(dialog.RepresentativeList()->isEditable());
    EXPECT_EQ(dialog.RepresentativeList()->count(), 2); // the deleted entry is not offered
    EXPECT_EQ(dialog.RepresentativeList()->currentText(), QString());
    EXPECT_FALSE(dialog.OKButton()->isEnabled());
    ASSERT_EQ(dialog.PropertyList()->count(), 2);
    EXPECT_TRUE(dialog.PropertyList()->itemText(1).startsWith(QStringLiteral("Telephely: ")));

    vk::setModalHook([](QDialog &d) {
        auto &usage = static_cast<TvkPropertyUsage &>(d);
        usage.RepresentativeList()->setEditText(QStringLiteral("Új Képviselő"));
        usage.PropertyList()->setCurrentIndex(1);
        if (!usage.OKButton()->isEnabled())
            return int(QDialog::Rejected);
        usage.OKButton()->click();
        return d.result();
    });
    ASSERT_EQ(vk::runModal(dialog), QDialog::Accepted);
    dialog.GeneratePropertyUsage();
    const QString text = savedText();
    EXPECT_TRUE(text.contains(QStringLiteral("ingatlant telephelyk\\'e9nt")));
    EXPECT_TRUE(text.contains(QStringLiteral("k\\'e9pv.: \\'daj K\\'e9pvisel\\'f5)")));
    EXPECT_TRUE(text.contains(QStringLiteral("B\\'e9ta Kereskedelmi Kft.")));

    // Cancelling the save dialog writes and opens nothing.
    QFile::remove(m_dir.filePath(QStringLiteral("nyilatkozat.rtf")));
    m_opened.clear();
    m_cancelSave = true;
    dialog.GeneratePropertyUsage();
    EXPECT_FALSE(saved());
    EXPECT_TRUE(m_opened.isEmpty());
}

// The dialog reads the entries through the handlers: an entry counts unless it
// is marked deleted, so an empty mark is offered here while the readers of the
// XML skip it.
TEST_F(DeclarationDialogs, PropertyUsageOffersAnEntryWithAnEmptyMark)
{
    std::unique_ptr<TvkDocument> document = Uvk4XMLGenerator::LoadCourtFormRequest(fixturePath("kft-change.xml"));
    const vk::xml::DocumentPtr &xml = document->GetXMLDocument();
    // The deleted entry's mark emptied behind the model's back.
    vk::xml::Node deleted = VKChild(GeneralDataRovat(*xml, SVK_KépviseletreJogosultak), SVK_Alrovat);
    ASSERT_EQ(deleted.attribute(SVK_TörölveAttr), QStringLiteral("true"));
    deleted.setAttribute(SVK_TörölveAttr, QString());
    EXPECT_EQ(CurrentEntries(GeneralDataRovat(*xml, SVK_KépviseletreJogosultak)).size(), 2);

    TvkPropertyUsage dialog;
    dialog.FVáltozásbejegyzésiKérelem = ChangeRequestOf(*document);
    ASSERT_NE(dialog.FVáltozásbejegyzésiKérelem, nullptr);
    dialog.InitForm();
    ASSERT_EQ(dialog.RepresentativeList()->count(), 3);
    EXPECT_EQ(dialog.RepresentativeList()->itemText(0), QStringLiteral("Régi Ügyvezető"));
}

// A failed write says so and opens nothing; the old file stays whole.
TEST_F(DeclarationDialogs, FailedWriteIsReported)
{
    struct Recorder : vk::MessagePresenter
    {
        QStringList texts;
        vk::MessageButton present(const vk::MessageRequest &request) override
        {
            texts << request.text;
            return vk::Ok;
        }
    } recorder;
    vk::setMessagePresenter(&recorder);
    const QString missing = m_dir.filePath(QStringLiteral("nincs/ilyen/mappa.rtf"));
    vk::setSaveFileHook([&](const vk::SaveFileRequest &) { return missing; });
    EXPECT_FALSE(SaveGeneratedRtf(nullptr, QStringLiteral("{\\rtf1 x}")));
    vk::setMessagePresenter(nullptr);
    ASSERT_EQ(recorder.texts.size(), 1);
    EXPECT_TRUE(recorder.texts.at(0).startsWith(QStringLiteral("A(z) \"%1\" fájl nem írható: ").arg(missing)));
    EXPECT_TRUE(m_opened.isEmpty());
}

// With no program for RTF files the paper is written all the same, and the user
// learns in Hungarian where it is instead of nothing happening.
TEST_F(DeclarationDialogs, AFileNoProgramOpensIsNamedToTheUser)
{
    vktest::ScriptedPresenter messages;
    m_noProgram = true;
    const QString written = m_dir.filePath(QStringLiteral("nyilatkozat.rtf"));
    messages.expect(QString::fromUtf16(SGeneratedWrittenIn) + QDir::toNativeSeparators(written) +
                    QString::fromUtf16(SGeneratedNotOpened));
    EXPECT_TRUE(SaveGeneratedRtf(nullptr, QStringLiteral("{\\rtf1 x}")));
    EXPECT_EQ(m_opened, QStringList{written});
    EXPECT_EQ(savedText(), QStringLiteral("{\\rtf1 x}"));
}

namespace {

// The specimen dialog on its own on the screen, worked by clicks and keys given
// to its window. Offscreen with the other cases, and once more on a virtual X
// server under openbox (started here), where its drop-down list is a real popup.
class SpecimenAddress : public DeclarationDialogs
{
protected:
    static bool UnderWindowManager() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }
    static void SetUpTestSuite()
    {
        if (UnderWindowManager())
            vktest::StartWindowManager();
    }
    static void TearDownTestSuite()
    {
        if (UnderWindowManager())
            vktest::StopWindowManager();
    }

    // A change request whose only representative lives abroad, at AT-1010 Wien Graben 4.
    static vk::xml::DocumentPtr foreignRepresentative()
    {
        auto parsed = vk::xml::Document::parseString(QStringLiteral(
            "<Nyomtatvány><VáltozásbejegyzésiKérelem Cégforma=\"09\"><ÁltalánosAdatok><KépviseletreJogosultak>"
            "<Alrovat Törölve=\"false\"><Tisztség><Tisztségviselő>cégvezető</Tisztségviselő></Tisztség>"
            "<TermészetesSzemély><Személymutató><Név>Müller Hans</Név><AnyjaNeve>Weber Anna</AnyjaNeve>"
            "<KülföldiLakóhely><TagoltCím><Ország>AT</Ország><Irsz>1010</Irsz><Hely>Wien</Hely>"
            "<Terület>Graben</Terület><Hsz>4</Hsz></TagoltCím></KülföldiLakóhely></Személymutató>"
            "</TermészetesSzemély></Alrovat></KépviseletreJogosultak></ÁltalánosAdatok>"
            "</VáltozásbejegyzésiKérelem></Nyomtatvány>"));
        EXPECT_TRUE(parsed) << parsed.error.toStdString();
        return parsed.document;
    }

    // A registration whose two representatives live at 1011 Budapest, I.
    // kerület, Kossuth Lajos utca 7.
    static vk::xml::DocumentPtr budapestRepresentatives()
    {
        QString xml = QStringLiteral("<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"07\"><ÁltalánosAdatok>"
                                     "<KépviseletreJogosultak>");
        for (const char *name : {"Kovács Anna", "Tóth Béla"})
            xml += QStringLiteral(
                       "<Alrovat Törölve=\"false\"><Tisztség><Tisztségviselő>cégvezető</Tisztségviselő></Tisztség>"
                       "<TermészetesSzemély><Személymutató><Név>%1</Név><AnyjaNeve>Kiss Mária</AnyjaNeve>"
                       "<Lakóhely><TagoltCím><Irsz>1011</Irsz><Hely>Budapest</Hely><Ker>I.</Ker>"
                       "<Terület>Kossuth Lajos</Terület><Jelleg>utca</Jelleg><Hsz>7</Hsz></TagoltCím></Lakóhely>"
                       "</Személymutató></TermészetesSzemély></Alrovat>")
                       .arg(QString::fromUtf8(name));
        xml += QStringLiteral("</KépviseletreJogosultak></ÁltalánosAdatok></CégbejegyzésiKérelem></Nyomtatvány>");
        auto parsed = vk::xml::Document::parseString(xml);
        EXPECT_TRUE(parsed) << parsed.error.toStdString();
        return parsed.document;
    }

    // A registration whose two representatives live at 1052 Budapest, V.
    // kerület, Váci utca 12.
    static vk::xml::DocumentPtr váciUtcaRepresentatives()
    {
        QString xml = budapestRepresentatives()->toString();
        xml.replace(QStringLiteral("<Irsz>1011</Irsz>"), QStringLiteral("<Irsz>1052</Irsz>"));
        xml.replace(QStringLiteral("<Ker>I.</Ker>"), QStringLiteral("<Ker>V.</Ker>"));
        xml.replace(QStringLiteral("<Terület>Kossuth Lajos</Terület>"), QStringLiteral("<Terület>Váci</Terület>"));
        xml.replace(QStringLiteral("<Hsz>7</Hsz>"), QStringLiteral("<Hsz>12</Hsz>"));
        auto parsed = vk::xml::Document::parseString(xml);
        EXPECT_TRUE(parsed) << parsed.error.toStdString();
        return parsed.document;
    }

    // A registration whose two representatives live at the address given
    // (Ker empty: no district).
    static vk::xml::DocumentPtr representativesAt(const QString &Irsz, const QString &Hely, const QString &Ker,
                                                  const QString &Terület, const QString &Hsz)
    {
        QString xml = budapestRepresentatives()->toString();
        xml.replace(QStringLiteral("<Irsz>1011</Irsz>"), QStringLiteral("<Irsz>%1</Irsz>").arg(Irsz));
        xml.replace(QStringLiteral("<Hely>Budapest</Hely>"), QStringLiteral("<Hely>%1</Hely>").arg(Hely));
        xml.replace(QStringLiteral("<Ker>I.</Ker>"), Ker.isEmpty() ? QString() : QStringLiteral("<Ker>%1</Ker>").arg(Ker));
        xml.replace(QStringLiteral("<Terület>Kossuth Lajos</Terület>"), QStringLiteral("<Terület>%1</Terület>").arg(Terület));
        xml.replace(QStringLiteral("<Hsz>7</Hsz>"), QStringLiteral("<Hsz>%1</Hsz>").arg(Hsz));
        auto parsed = vk::xml::Document::parseString(xml);
        EXPECT_TRUE(parsed) << parsed.error.toStdString();
        return parsed.document;
    }

    // Tab pressed in the dialog's window until the frame's postal code has the
    // keyboard; false when it never does.
    static bool tabIntoPostalCode(TvkSubscriberPicker &dialog)
    {
        TvkZipNoHandler *zip = dialog.HungarianAddress()->vkIrszBoxes;
        for (int i = 0; i < 10 && !zip->hasFocus(); ++i)
            vktest::WindowKey(&dialog, Qt::Key_Tab);
        return zip->hasFocus();
    }

    // A person picked from the list with the arrow key, as the user does.
    static void pickFirstPerson(TvkSubscriberPicker &dialog)
    {
        QComboBox *list = dialog.PickList();
        vktest::WindowClick(list->lineEdit(), QPoint(8, list->lineEdit()->height() / 2));
        QCoreApplication::processEvents();
        vktest::WindowKey(list, Qt::Key_Down);
        QCoreApplication::processEvents();
    }

    // The frame's postal code selected whole (a click into its first box,
    // Shift+End) and a code typed over it. A digit typed into one box of a
    // whole code would make another town's code on the way (6011, 6711, 6721).
    static void typeOverPostalCode(TvkAddress *frame, const QString &code)
    {
        TvkZipNoHandler *zip = frame->vkIrszBoxes;
        vktest::WindowClick(zip, zip->BoxRect(0).center());
        ASSERT_TRUE(zip->hasFocus());
        vktest::WindowKey(zip, Qt::Key_End, Qt::ShiftModifier);
        vktest::WindowType(zip, code);
        QCoreApplication::processEvents();
    }

    // The dialog shown and active, its only person chosen at once.
    // The dialog made for the request with the sample lawyer, shown and active.
    static bool showFor(TvkSubscriberPicker &dialog, const vk::xml::DocumentPtr &request)
    {
        dialog.Lawyer = sampleLawyer();
        dialog.FXML = request;
        return showActive(dialog);
    }

    // The papers as their reader gets them (LibreOffice), by name; empty
    // after a failure reported here.
    static QHash<QString, QString> readBack(const QHash<QString, QString> &papers)
    {
        EXPECT_FALSE(LibreOfficeProgram().isEmpty()) << "LibreOffice reads the paper back (scripts/test.sh installs it)";
        QString error;
        const QHash<QString, QString> texts = LibreOfficeText(papers, &error);
        EXPECT_EQ(texts.size(), papers.size()) << error.toStdString();
        return texts.size() == papers.size() ? texts : QHash<QString, QString>();
    }

    static bool showActive(TvkSubscriberPicker &dialog)
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return false;
        QApplication::setActiveWindow(&dialog);
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; },
                               UnderWindowManager() ? vktest::CWindowManagerSettleMs : 1000);
    }

    // A click into a box of the dialog, then the text typed there.
    static void clickAndType(QLineEdit *box, const QString &text)
    {
        vktest::WindowClick(box, QPoint(8, box->height() / 2));
        QCoreApplication::processEvents();
        vktest::WindowType(box, text);
    }

    // The identity values typed, then OK clicked: the paper saved as its reader gets it.
    QString typeIdentityAndClickOK(TvkSubscriberPicker &dialog)
    {
        clickAndType(dialog.IDCardEdit(), QStringLiteral("123456AB"));
        clickAndType(dialog.AddressCardEdit(), QStringLiteral("654321CD"));
        QPushButton *ok = dialog.OKButton();
        vktest::WindowClick(ok, ok->rect().center());
        vktest::Settle();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        return savedText();
    }
};

// The foreign country box: the field the dialog shows for it.
QLineEdit *foreignCountryBox(const TvkSubscriberPicker &dialog)
{
    return dialog.ForeignAddress()->vkOrszág;
}

} // namespace

// The foreign address is the court form's: a country code typed in lower case
// shows and prints in upper case, a third letter is not taken, and the court
// form's country list is offered, its code chosen and printed.
TEST_F(SpecimenAddress, TheForeignCountryCodeIsTheCourtFormsTypedOrChosen)
{
    vktest::ScriptedPresenter messages;
    QHash<QString, QString> papers;
    {
        SCOPED_TRACE("typed");
        TvkSubscriberPicker dialog;
        ASSERT_TRUE(showFor(dialog, foreignRepresentative()));
        ASSERT_EQ(dialog.FAddressToUse, atForeign);
        // The court form's frames stand whole in the dialog, their captions readable.
        EXPECT_TRUE(dialog.grab().save(QStringLiteral(VK_BUILD_DIR "/specimen.png")));
        const QStringList problems = vktest::LayoutProblems(&dialog);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        QLineEdit *country = foreignCountryBox(dialog);
        ASSERT_EQ(country->text(), QStringLiteral("AT"));
        vktest::WindowClick(country, QPoint(8, country->height() / 2));
        ASSERT_TRUE(country->hasFocus());
        vktest::WindowKey(country, Qt::Key_A, Qt::ControlModifier);
        vktest::WindowType(country, QStringLiteral("dex"));
        EXPECT_EQ(country->text(), QStringLiteral("DE"));
        EXPECT_EQ(dialog.Procurator().Address.Country, QStringLiteral("DE"));
        papers.insert(QStringLiteral("typed"), typeIdentityAndClickOK(dialog));
        EXPECT_TRUE(papers.value(QStringLiteral("typed")).contains(QStringLiteral("DE-1010 Wien Graben 4 sz\\'e1m")));
    }
    {
        SCOPED_TRACE("chosen from the list");
        TvkSubscriberPicker dialog;
        ASSERT_TRUE(showFor(dialog, foreignRepresentative()));
        auto *country = dynamic_cast<TvkEditWithList *>(foreignCountryBox(dialog));
        ASSERT_NE(country, nullptr) << "the foreign country box offers no list";
        const vktest::TFieldList field = vktest::FieldListOf(country);
        // On a loaded machine the window manager may still be placing the new
        // dialog when the first press comes: that press may be lost, a second is not.
        ASSERT_TRUE(vktest::PressToOpen(field) || (QTest::qWait(200), vktest::PressToOpen(field)))
            << "a press on the box's arrow opens no list";
        const QStringList lines = country->GetLines();
        const auto row = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
            return line.startsWith(QStringLiteral("CH - "));
        });
        ASSERT_NE(row, lines.end()) << "the list offers no Switzerland";
        EXPECT_GT(lines.size(), 100) << "the court form's whole country list";
        ASSERT_EQ(field.List()->model()->rowCount(), lines.size());
        vktest::ClickRow(field, static_cast<int>(row - lines.begin()));
        vktest::Settle();
        EXPECT_FALSE(country->IsListOpen());
        EXPECT_EQ(country->text(), QStringLiteral("CH"));
        papers.insert(QStringLiteral("chosen"), typeIdentityAndClickOK(dialog));
        EXPECT_TRUE(papers.value(QStringLiteral("chosen")).contains(QStringLiteral("CH-1010 Wien Graben 4 sz\\'e1m")));
    }
    ASSERT_EQ(papers.size(), 2);

    // As the paper's reader gets it; once, offscreen: the run under the window
    // manager makes the same paper.
    if (UnderWindowManager())
        return;
    const QHash<QString, QString> texts = readBack(papers);
    ASSERT_EQ(texts.size(), 2);
    for (const auto &[name, want] : {std::pair{"typed", "DE-1010 Wien Graben 4 szám"},
                                     std::pair{"chosen", "CH-1010 Wien Graben 4 szám"}}) {
        SCOPED_TRACE(name);
        const QString text = texts.value(QString::fromLatin1(name));
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Alulírott Müller Hans"))) << text.toStdString();
    }
}

// The Hungarian address is the court form's frame: the person picked from the
// list brings the stored address as it is; a postal code typed over it fills
// the town and the district from the postal-code lists as the request's paper
// does, and the declaration prints what the frame then shows. A code naming
// several towns offers them all in the town's list, dropped down, and keeps
// none of the old town.
TEST_F(SpecimenAddress, ATypedPostalCodeFillsTheTownAsOnTheRequest)
{
    vktest::ScriptedPresenter messages;
    QHash<QString, QString> papers;
    {
        SCOPED_TRACE("one town");
        TvkSubscriberPicker dialog;
        ASSERT_TRUE(showFor(dialog, budapestRepresentatives()));
        pickFirstPerson(dialog);
        TvkAddress *frame = dialog.HungarianAddress();
        ASSERT_FALSE(dialog.NameEdit()->text().isEmpty()) << "no person was picked";
        EXPECT_EQ(frame->vkIrszBoxes->GetXMLValue(), QStringLiteral("1011"));
        EXPECT_EQ(frame->vkHely->text(), QStringLiteral("Budapest"));
        EXPECT_EQ(frame->vkKerület->text(), QStringLiteral("I."));
        EXPECT_EQ(frame->vkTerület->text(), QStringLiteral("Kossuth Lajos"));
        EXPECT_TRUE(dialog.PickList()->hasFocus()) << "picking a person moved the focus";

        typeOverPostalCode(frame, QStringLiteral("6720"));
        EXPECT_FALSE(frame->vkIrszBoxes->hasFocus()) << "the typed code was not taken as a whole";
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->vkIrszBoxes->GetXMLValue(), QStringLiteral("6720"));
        EXPECT_EQ(frame->vkHely->text(), QStringLiteral("Szeged"));
        EXPECT_EQ(frame->vkKerület->text(), QString()) << "Szeged has no district";
        EXPECT_TRUE(frame->vkKerület->hasFocus()) << "the focus goes on to the district, as on the paper";
        EXPECT_EQ(frame->vkTerület->text(), QStringLiteral("Kossuth Lajos"));
        papers.insert(QStringLiteral("Szeged"), typeIdentityAndClickOK(dialog));
        EXPECT_TRUE(papers.value(QStringLiteral("Szeged")).contains(QStringLiteral("6720 Szeged Kossuth Lajos utca 7")))
            << "the paper does not print the frame's address";
    }
    {
        SCOPED_TRACE("several towns");
        TvkSubscriberPicker dialog;
        ASSERT_TRUE(showFor(dialog, budapestRepresentatives()));
        pickFirstPerson(dialog);
        TvkAddress *frame = dialog.HungarianAddress();
        typeOverPostalCode(frame, QStringLiteral("7838"));
        QCoreApplication::processEvents();
        const QStringList towns = TZipNoLists::CitiesOfZipNo(QStringLiteral("7838"));
        ASSERT_EQ(towns.size(), 8);
        EXPECT_EQ(frame->vkHely->GetLines(), towns);
        EXPECT_EQ(frame->vkHely->text(), QString()) << "a town that is none of the code's is kept";
        EXPECT_EQ(frame->vkKerület->text(), QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame->vkHely->IsListOpen(); }, 1000)) << "the towns are not offered";
        const int row = static_cast<int>(towns.indexOf(QStringLiteral("Vajszló")));
        vktest::ClickRow(vktest::FieldListOf(frame->vkHely), row);
        vktest::Settle();
        EXPECT_EQ(frame->vkHely->text(), QStringLiteral("Vajszló"));
        EXPECT_EQ(dialog.Procurator().Address.City, QStringLiteral("Vajszló"));
        EXPECT_EQ(dialog.Procurator().Address.ZipNo, QStringLiteral("7838"));
    }

    // As the paper's reader gets it; once, offscreen.
    if (UnderWindowManager())
        return;
    const QHash<QString, QString> texts = readBack(papers);
    ASSERT_EQ(texts.size(), 1);
    const QString text = texts.value(QStringLiteral("Szeged"));
    EXPECT_TRUE(text.contains(QStringLiteral("6720 Szeged Kossuth Lajos utca 7"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("6720 Budapest"))) << text.toStdString();
}

// A person picked, Tab into the frame's postal code, a code typed: the code
// typed replaces the person's whole, whatever it is (the person's own too).
// The boxes hold it, the town is its town, the district is its district or
// none, the street keeps its name, and the declaration prints the typed code.
// The person's own code typed again after a click into its first box changes
// nothing either. Tab left only the first box selected, and the filler ran on
// every key: a digit typed over the same digit filled the person's town and
// moved the focus on, so the rest went into the district or the street.
// A click into one box of the code, the digits typed from there, give the
// code they make: the filler took the first listed code on the way (6722,
// 1012) and the rest went into the district or the street.
TEST_F(SpecimenAddress, ACodeTypedAfterTabOrAClickIsTheCodePrinted)
{
    vktest::ScriptedPresenter messages;
    const struct
    {
        const char *code;
        int clickedBox; // -1: Tab into the field; else the digits typed from the box clicked
    } cases[] = {{"6720", -1}, {"7621", -1}, {"8000", -1}, {"9021", -1}, {"1011", -1},
                 {"1052", -1}, {"1052", 0},  {"6720", 0},  {"1011", 1}};
    for (const auto &[code, clickedBox] : cases) {
        SCOPED_TRACE(std::string(code) + (clickedBox < 0 ? " after Tab" : " after a click into box " + std::to_string(clickedBox + 1)));
        const QString typed = QString::fromLatin1(code);
        TvkSubscriberPicker dialog;
        ASSERT_TRUE(showFor(dialog, váciUtcaRepresentatives()));
        pickFirstPerson(dialog);
        TvkAddress *frame = dialog.HungarianAddress();
        TvkZipNoHandler *zip = frame->vkIrszBoxes;
        ASSERT_EQ(zip->GetXMLValue(), QStringLiteral("1052")) << "no person was picked";
        ASSERT_TRUE(clickedBox < 0 || typed.left(clickedBox) == QStringLiteral("1052").left(clickedBox));
        if (clickedBox < 0)
            ASSERT_TRUE(tabIntoPostalCode(dialog)) << "Tab never reached the postal code";
        else
            vktest::WindowClick(zip, zip->BoxRect(clickedBox).center());
        ASSERT_TRUE(zip->hasFocus());

        vktest::WindowType(&dialog, typed.mid(std::max(clickedBox, 0)));
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->vkIrszBoxes->GetXMLValue().toStdString(), code);
        const QStringList towns = TZipNoLists::CitiesOfZipNo(typed);
        ASSERT_EQ(towns.size(), 1);
        EXPECT_EQ(frame->vkHely->text(), towns.first());
        EXPECT_EQ(frame->vkKerület->text(), TZipNoLists::DistrictOfZipNo(typed));
        EXPECT_EQ(frame->vkTerület->text(), QStringLiteral("Váci"));
        const QString paper = typeIdentityAndClickOK(dialog);
        for (const QString &printed : {RtfEscape(typed + u' ' + towns.first()), RtfEscape(QStringLiteral(" Váci utca 12"))})
            EXPECT_TRUE(paper.contains(printed)) << "the paper does not print " << printed.toStdString();
    }
}

// The card numbers typed, then a click into one box of the person's code and
// one digit: the dialog confirmed at once by Enter (the boxes keep the
// keyboard) or by a click on OK. The frame and the paper hold the code with
// its own town: a code of several towns none of the old one. The town
// followed the code only when its last box was typed or the boxes were left,
// and Enter never leaves them: the paper printed "3900 Kazincbarcika".
TEST_F(SpecimenAddress, ACodeChangedInOneBoxIsPrintedWithItsOwnTown)
{
    vktest::ScriptedPresenter messages;
    const struct
    {
        const char *stored, *town, *district, *street, *number;
        int box;
        char digit;
        bool byEnter;
    } cases[] = {
        {"3700", "Kazincbarcika", "", "Egressy", "3", 1, '9', true},
        {"1052", "Budapest", "V.", "Váci", "19", 0, '3', true},
        {"9021", "Győr", "", "Baross Gábor", "5", 2, '6', true},
        {"9021", "Győr", "", "Baross Gábor", "5", 0, '1', false},
        {"3700", "Kazincbarcika", "", "Egressy", "3", 2, '8', true},
        {"1052", "Budapest", "V.", "Váci", "19", 0, '3', false},
    };
    for (const auto &c : cases) {
        QString code = QString::fromLatin1(c.stored);
        code[c.box] = QChar::fromLatin1(c.digit);
        const QString oldTown = QString::fromUtf8(c.town), street = QString::fromUtf8(c.street);
        SCOPED_TRACE(std::string(c.stored) + " -> " + code.toStdString() + (c.byEnter ? ", Enter" : ", OK"));
        const QStringList towns = TZipNoLists::CitiesOfZipNo(code);
        ASSERT_FALSE(towns.isEmpty());
        const QString town = towns.size() == 1 ? towns.first() : QString();
        TvkSubscriberPicker dialog;
        ASSERT_TRUE(showFor(dialog, representativesAt(QString::fromLatin1(c.stored), oldTown,
                                                      QString::fromUtf8(c.district), street,
                                                      QString::fromLatin1(c.number))));
        pickFirstPerson(dialog);
        TvkAddress *frame = dialog.HungarianAddress();
        TvkZipNoHandler *zip = frame->vkIrszBoxes;
        ASSERT_EQ(zip->GetXMLValue(), QString::fromLatin1(c.stored)) << "no person was picked";
        clickAndType(dialog.IDCardEdit(), QStringLiteral("123456AB"));
        clickAndType(dialog.AddressCardEdit(), QStringLiteral("654321CD"));
        vktest::WindowClick(zip, zip->BoxRect(c.box).center());
        ASSERT_TRUE(zip->hasFocus());
        vktest::WindowType(&dialog, QString(QChar::fromLatin1(c.digit)));
        QCoreApplication::processEvents();
        EXPECT_EQ(zip->GetXMLValue(), code);
        EXPECT_TRUE(zip->hasFocus()) << "the keyboard left the boxes";
        EXPECT_EQ(frame->vkHely->text(), town);
        EXPECT_EQ(frame->vkHely->GetLines(), towns);

        if (c.byEnter) {
            vktest::WindowKey(&dialog, Qt::Key_Return);
        } else {
            QPushButton *ok = dialog.OKButton();
            vktest::WindowClick(ok, ok->rect().center());
        }
        vktest::Settle();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        const QString paper = savedText();
        EXPECT_TRUE(paper.contains(RtfEscape(code + u' ' + town))) << "the paper does not print " << code.toStdString()
                                                                  << ' ' << town.toStdString();
        if (town != oldTown)
            EXPECT_FALSE(paper.contains(RtfEscape(code + u' ' + oldTown))) << "the paper prints the old town";
        EXPECT_TRUE(paper.contains(RtfEscape(QStringLiteral(" ") + street + QStringLiteral(" utca ") + QString::fromLatin1(c.number))));
    }
}
