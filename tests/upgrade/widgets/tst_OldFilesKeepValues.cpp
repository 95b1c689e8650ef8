// Opening an old file keeps every value it held: each value the upgrade leaves
// in a request, contract template or founding document is in the clean copy of
// the upgraded document and in the file the window saves after opening the old
// file through File > Open. An old change request held its registration number
// in its data sheet only; binding mirrors the request's attribute into it, so
// the number was emptied on opening.

#include "shell/DocumentWindowsTest.h"


#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "framework/model/Uvk4Document.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "upgrade/UpgradeLODoc.h"
#include "upgrade/UpgradeSZMDoc.h"
#include "upgrade/UpgradeVKDoc.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/xml/Dom.h"
#include "support/ScriptedPresenter.h"
#include "support/XmlTreeDifference.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class TKind { Request, Template, Founding };

// A value the upgraded file holds that a saved file rightly lacks, and the rule that drops it.
struct TExcused
{
    const char16_t *Pattern; // matches "path=value"
    const char *Rule;
};

struct TOldFile
{
    const char *Fixture; // under upgrade/
    TKind Kind;
    std::vector<TExcused> Excused;
};

void PrintTo(const TOldFile &File, std::ostream *Out)
{
    *Out << File.Fixture;
}

// Every save renews the program's version and the form filler's time stamp.
const TExcused CRenewed{u"/(AlkalmazásVerziója|XmlGenerálásIdőpontja)=", "every save writes them anew"};
// A save names the schema of today's program, not the file's.
const TExcused CSchema{u"^/[^/]+/@schemaLocation=", "the clean copy writes the current schema location"};

QString FixturePath(const TOldFile &File)
{
    return QStringLiteral(VK_FIXTURES_DIR "/upgrade/") + QString::fromUtf8(File.Fixture);
}

// The old file brought to today's structure, as opening it does before binding.
vk::xml::DocumentPtr Upgraded(const TOldFile &File)
{
    vk::xml::ParseResult Loaded = vk::xml::Document::load(FixturePath(File));
    if (!Loaded)
        return nullptr;
    vk::xml::DocumentPtr Document = Loaded.document;
    switch (File.Kind) {
    case TKind::Request:
        WrapLegacyDocument(Document);
        UpgradeVKDocument(*Document);
        break;
    case TKind::Template:
        UpgradeSZMDocument(*Document);
        break;
    case TKind::Founding:
        UpgradeLODocument(*Document);
        break;
    }
    return Document;
}

// The clean copy of the upgraded document, as a save writes it.
vk::xml::DocumentPtr CleanCopy(const vk::xml::DocumentPtr &Document, TKind Kind)
{
    vk::xml::DocumentPtr Clean;
    switch (Kind) {
    case TKind::Request: {
        TvkDocument Bound(Document);
        Uvk4XMLGenerator::BindCourtFormRequest(&Bound);
        if (!Uvk4XMLGenerator::ExportCleanCourtForm(Bound, Clean))
            return nullptr;
        break;
    }
    case TKind::Template: {
        TvkDocument Bound(Document);
        Uvk4SZM::GetContractTemplateRootHandler(&Bound);
        Clean = vk::xml::Document::create();
        if (!Uvk4SZM::ExportCleanContractTemplate(Bound, *Clean))
            return nullptr;
        break;
    }
    case TKind::Founding: {
        std::unique_ptr<TvkDocument> Bound = Uvk4LOXML::BindLODocument(Document);
        if (!Bound || !Uvk4LOXML::ExportCleanLODocument(*Bound, Clean))
            return nullptr;
        break;
    }
    }
    return Clean;
}

QStringList Unexcused(const QStringList &Missing, const std::vector<TExcused> &Excused)
{
    QStringList Left;
    for (const QString &Value : Missing) {
        const auto Rules = [&](const TExcused &E) {
            return QRegularExpression(QString::fromUtf16(E.Pattern)).match(Value).hasMatch();
        };
        const bool Ruled = Rules(CRenewed) || std::any_of(Excused.begin(), Excused.end(), Rules);
        if (!Ruled)
            Left << Value;
    }
    return Left;
}

class OldFilesKeepValues : public shelltest::DocumentWindowsTest, public ::testing::WithParamInterface<TOldFile>
{
protected:
    void TearDown() override
    {
        vk::setSaveFileHook(nullptr);
        TvkVisualFirmDoc::SetSaveFileChooser({});
        DocumentWindowsTest::TearDown();
    }
};

TEST_P(OldFilesKeepValues, InTheCleanCopyAndInTheFileTheWindowSaves)
{
    const TOldFile &File = GetParam();
    vktest::GoOnPresenter Presenter;
    const vk::xml::DocumentPtr Document = Upgraded(File);
    ASSERT_NE(Document, nullptr);
    const vk::xml::Node Root = Document->documentElement();
    ASSERT_FALSE(vktest::TreeValues(Root).isEmpty());

    {
        // Binding writes into the document it binds: the copy is made of a second upgrade.
        const vk::xml::DocumentPtr Clean = CleanCopy(Upgraded(File), File.Kind);
        ASSERT_NE(Clean, nullptr);
        const QStringList Missing = Unexcused(vktest::ValuesMissing(Root, Clean->documentElement()), File.Excused);
        EXPECT_TRUE(Missing.isEmpty()) << "not in the clean copy:\n" << Missing.join(u'\n').toStdString();
    }

    // File > Open of the old file, then File > Save As.
    const QString Old = DataRoot() + u"old.xml"_s;
    ASSERT_TRUE(QFile::copy(FixturePath(File), Old));
    const QString Saved = DataRoot() + u"saved.xml"_s;
    TForm1 Window;
    Window.resize(1280, 900);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Window.ActFileOpenAccept(Old);
    TvkVisualDocument *Host = Window.VisualDocument();
    ASSERT_TRUE(Host && (Host->IsVKDocumentOpen() || Host->IsSZMDocumentOpen() || Host->IsLODocumentOpen()))
        << Presenter.shown.join(u'\n').toStdString();
    vk::setSaveFileHook([Saved](const vk::SaveFileRequest &) { return Saved; });
    TvkVisualFirmDoc::SetSaveFileChooser([Saved](QWidget *, const QString &) { return Saved; });
    Window.Action(ActFileSaveAs)->trigger();
    vk::xml::ParseResult Read = vk::xml::Document::load(Saved);
    ASSERT_TRUE(Read) << Presenter.shown.join(u'\n').toStdString();
    const QStringList Missing = Unexcused(vktest::ValuesMissing(Root, Read.document->documentElement()), File.Excused);
    EXPECT_TRUE(Missing.isEmpty()) << "not in the saved file:\n" << Missing.join(u'\n').toStdString();
    Window.close();
}

std::string CaseName(const ::testing::TestParamInfo<TOldFile> &Info)
{
    std::string Name = Info.param.Fixture;
    for (char &Ch : Name)
        if (!std::isalnum(static_cast<unsigned char>(Ch)))
            Ch = '_';
    return Name;
}

// The whole old documents of the fixtures. The others there are fragments made
// for one step (an empty request, namespace layouts, activity lists with stray
// entries), which the model refuses or renumbers as a whole.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, OldFilesKeepValues,
    ::testing::Values(TOldFile{"change-4.10.9.xml", TKind::Request, {}},
                      TOldFile{"chain-3.1.0.xml", TKind::Request, {}},
                      TOldFile{"chain-4.4.0.xml", TKind::Request, {}},
                      TOldFile{"chain-4.10.0.xml", TKind::Request, {}},
                      TOldFile{"chain-4.23.1.xml", TKind::Request, {}},
                      TOldFile{"registration-4.5.0.xml", TKind::Request, {}},
                      TOldFile{"payments-4.5.1.xml", TKind::Request, {}},
                      TOldFile{"contract/kft-4.1.0.xml", TKind::Template, {CSchema}},
                      TOldFile{"contract/eszkft-4.10.0.xml", TKind::Template, {CSchema}},
                      TOldFile{"contract/zrt-4.5.0.xml", TKind::Template, {CSchema}},
                      TOldFile{"contract/kft-4.23.5.xml", TKind::Template, {CSchema}},
                      TOldFile{"founding/kft-4.24.3.xml", TKind::Founding, {CSchema}},
                      TOldFile{"founding/eszkft-4.25.1.xml", TKind::Founding, {CSchema}},
                      TOldFile{"founding/zrt-4.25.2.xml", TKind::Founding, {CSchema}}),
    CaseName);

} // namespace
