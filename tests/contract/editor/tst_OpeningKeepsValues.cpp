// Opening a contract template only shows it: values the controls would write
// in another form (without their trailing blanks, cut to an edit's length) and
// values carrying the highlight mark come back from Save As as the file has
// them, and the opened document is not modified.

#include "ChapterLayoutChecks.h"
#include "ContractEditorTestSupport.h"
#include "support/EditSteps.h"
#include "support/LayoutChecks.h"
#include "support/WindowInput.h"
#include "support/ScriptedPresenter.h"
#include "support/XmlTreeDifference.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/widgets/Uvk4Edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QFileInfo>
#include <QMap>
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

// A Zrt's meetings are held every so many months, two digits as typed; the
// month count of a file that holds more showed cut to two. Every field of the
// chapters with a maximum length shows a longer stored value whole and from
// its start, typing at its end adds nothing, and the template saves back as
// the file has it.
TEST(OpeningKeepsValuesTest, AValueLongerThanItsFieldsLimitShowsWholeAndTypingAddsNothing)
{
    RegisterContractEditorStripes();
    QTemporaryDir Dir;
    const auto LimitedFields = [](QWidget *Stripe) {
        QList<std::pair<TvkParentedInputNH *, TvkEdit *>> Found;
        for (QLineEdit *Line : Stripe->findChildren<QLineEdit *>()) {
            // Our fields have no meta-object of their own: a cast to them finds every line edit.
            auto *Edit = dynamic_cast<TvkEdit *>(Line);
            if (!Edit || Edit->GetMaxLength() >= TvkEdit::CNoMaxLength || !Edit->isVisible())
                continue;
            const TTextChangeNotificationList &Handlers = Edit->GetTextChangeNotificationList();
            for (int I = 0; I < Handlers.Count(); ++I)
                if (auto *Input = dynamic_cast<TvkParentedInputNH *>(Handlers.Items(I))) {
                    Found.append({Input, Edit});
                    break;
                }
        }
        return Found;
    };
    // The month count stands at the same place in every Zrt template.
    vk::xml::ParseResult Parsed = vk::xml::Document::load(FixturePath(int(vkSZMZrt)));
    ASSERT_TRUE(Parsed);
    const QString Long = u"123"_s;
    int Months = 0;
    std::function<void(vk::xml::Node)> Walk = [&](vk::xml::Node Node) {
        for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling())
            if (Child.isElementNamed(u"Hónapok"_s)) {
                Child.setText(Long);
                ++Months;
            } else if (Child.isElement()) {
                Walk(Child);
            }
    };
    Walk(Parsed.document->documentElement());
    ASSERT_EQ(Months, 1);
    const QString Opened = Dir.filePath(u"months.xml"_s);
    ASSERT_TRUE(Parsed.document->saveToFile(Opened).isEmpty());

    auto Window = OpenShown(Opened);
    ASSERT_NE(Window, nullptr);
    QApplication::setActiveWindow(Window.get());
    QStringList Problems;
    QMap<QString, int> Seen; // element to its field's limit
    ForEachChapterInView(*Window, [&](const TvkVisualSZMDoc::TChapterItem &Item) {
        for (const auto &[Input, Edit] : LimitedFields(Item.Stripe)) {
            const QString Stored = Input->GetXMLNode().peekText();
            Seen.insert(Input->GetXMLNode().localName(), Edit->GetMaxLength());
            if (Edit->GetText() != Stored)
                Problems << Item.Caption + u": shows «"_s + Edit->GetText() + u"» for «"_s + Stored + u'»';
            Problems << vktest::ValueStartProblems(Edit);
            if (Stored.size() > Edit->GetMaxLength()) {
                Edit->setFocus();
                Edit->end(false);
                vktest::WindowType(Edit, u"7"_s);
                if (Edit->GetText() != Stored)
                    Problems << Item.Caption + u": typing made «"_s + Edit->GetText() + u'»';
            }
        }
    });
    EXPECT_EQ(Seen.value(u"Hónapok"_s), 2);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified()) << "showing writes nothing";
    const QString Saved = Dir.filePath(u"saved-months.xml"_s);
    {
        TSaveAnswer Answer(Saved);
        ASSERT_TRUE(Window->SaveFileAs());
    }
    EXPECT_EQ(vktest::FileTreeDifference(CleanCopy(Opened, Dir), Saved), std::string());

    // Pasted over whole, the longer value gives the pasted text cut at the
    // field's limit, and the element gets that (the line edit's own limit cut
    // it at the old value's length instead).
    int Pasted = 0;
    ForEachChapterInView(*Window, [&](const TvkVisualSZMDoc::TChapterItem &Item) {
        for (const auto &[Input, Edit] : LimitedFields(Item.Stripe)) {
            if (Input->GetXMLNode().peekText() != Long)
                continue;
            ++Pasted;
            EXPECT_EQ(vktest::PasteOverAll(Edit, u"98765"_s), u"98"_s);
            EXPECT_EQ(Input->GetXMLNode().peekText(), u"98"_s);
        }
    });
    EXPECT_EQ(Pasted, 1);
}
