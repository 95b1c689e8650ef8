// Opening a contract template only shows it: values the controls would write
// in another form (without their trailing blanks, cut to an edit's length) and
// values carrying the highlight mark come back from Save As as the file has
// them, and the opened document is not modified.

#include "ContractEditorTestSupport.h"
#include "support/ScriptedPresenter.h"
#include "support/XmlTreeDifference.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace szmtest;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

constexpr TvkSZMType CForms[] = {vkSZMKft, vkSZM1szKft, vkSZMBt, vkSZMKkt, vkSZMEc, vkSZMZrt, vkSZM1szZrt};

// Every input handler of the document whose element holds a text, in document order.
QList<TvkParentedInputNH *> FilledInputs(TvkDocument &Document)
{
    QList<TvkParentedInputNH *> Found;
    std::function<void(const vk::xml::Node &)> Walk = [&](const vk::xml::Node &Node) {
        for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
            if (!Child.isElement())
                continue;
            auto *Input = dynamic_cast<TvkParentedInputNH *>(Document.GetHandler(Child));
            // The company form names the document's kind: it stays as it is.
            if (Input && Input->Változott && Child.isTextElement() && !Child.peekText().isEmpty()
                && Child.localName() != u"CégTípus")
                Found.append(Input);
            Walk(Child);
        }
    };
    Walk(Document.GetXMLDocument()->documentElement());
    return Found;
}

// The filled template of Type with every filled input marked as changed, and
// of those every third one padded with blanks and every third one longer than
// any edit takes (the month of a meeting takes two characters, an address part
// sixty-four), written into Dir as its clean copy.
QString MarkedPaddedAndOverlong(TvkSZMType Type, const QTemporaryDir &Dir)
{
    vk::xml::ParseResult Parsed = vk::xml::Document::load(FixturePath(int(Type)));
    if (!Parsed)
        return QString();
    SetUTF8Encoding(*Parsed.document);
    TvkDocument Document(Parsed.document);
    if (!GetContractTemplateRootHandler(&Document))
        return QString();
    const QList<TvkParentedInputNH *> Inputs = FilledInputs(Document);
    for (qsizetype I = 0; I < Inputs.size(); ++I) {
        vk::xml::Node Node = Inputs[I]->GetXMLNode();
        Inputs[I]->Változott->GetXMLNode().setText(u"1"_s);
        if (I % 3 == 0)
            Node.setText(Node.peekText() + u"   "_s);
        else if (I % 3 == 1)
            Node.setText(Node.peekText() + u" – kiegészítve egy hosszú, a mező hosszánál jóval hosszabb szöveggel"_s);
    }
    vk::xml::DocumentPtr Clean = vk::xml::Document::create();
    const QString Path = Dir.filePath(u"crafted-%1.xml"_s.arg(int(Type)));
    if (Inputs.size() < 20 || !ExportCleanContractTemplate(Document, *Clean) || !Clean->saveToFile(Path).isEmpty())
        return QString();
    return Path;
}

// The clean copy of the file at Path, written beside it.
QString CleanCopy(const QString &Path, const QTemporaryDir &Dir)
{
    vk::xml::ParseResult Parsed = vk::xml::Document::load(Path);
    if (!Parsed)
        return QString();
    SetUTF8Encoding(*Parsed.document);
    TvkDocument Document(Parsed.document);
    GetContractTemplateRootHandler(&Document);
    vk::xml::DocumentPtr Clean = vk::xml::Document::create();
    const QString Out = Dir.filePath(u"clean-"_s + QFileInfo(Path).fileName());
    if (!ExportCleanContractTemplate(Document, *Clean) || !Clean->saveToFile(Out).isEmpty())
        return QString();
    return Out;
}

} // namespace

TEST(OpeningKeepsValuesTest, MarkedPaddedAndOverlongValuesSaveBackAsTheFileHasThem)
{
    RegisterContractEditorStripes();
    QTemporaryDir Dir;
    for (TvkSZMType Type : CForms) {
        SCOPED_TRACE(int(Type));
        const QString Crafted = MarkedPaddedAndOverlong(Type, Dir);
        ASSERT_FALSE(Crafted.isEmpty());
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(Crafted));
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
        const QString Saved = Dir.filePath(u"saved-%1.xml"_s.arg(int(Type)));
        {
            TSaveAnswer Answer(Saved);
            ASSERT_TRUE(Window->SaveFileAs());
        }
        EXPECT_EQ(vktest::FileTreeDifference(CleanCopy(Crafted, Dir), Saved), std::string());
    }
}
