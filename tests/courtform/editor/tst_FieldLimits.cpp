// The fields of a request's pages that have a maximum length, met as a user
// meets them in the window: a stored value longer than the field's limit is
// shown whole and from its start, printed whole and saved unchanged; typing or
// pasting into an emptied field stops at the limit. The line edit cut a stored
// value at the limit: the
// foreign name's language "angol" showed and printed as "an", another
// language's code, which the next click on the list wrote into the file.

#include "support/XmlPaths.h"
#include "PrintTestSupport.h"

#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Tisztseg.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/Uvk4Document.h"
#include "framework/widgets/UPaperPaging.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4Paper.h"

#include "platform/xml/Dom.h"
#include "support/LayoutChecks.h"
#include "support/PdfSheets.h"
#include "support/ScriptedPresenter.h"
#include "support/WindowInput.h"
#include "support/EditSteps.h"
#include "support/InputPaths.h"
#include "support/XmlTreeDifference.h"

#include <QApplication>
#include <QLineEdit>
#include <QClipboard>
#include <QMap>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Uvk4XMLGenerator;

using vktest::NodeAt;
using vktest::PathOf;

namespace {

// A field with a limit, by the element it shows. The office's "egyéb:" field
// shows the part of its element after "egyéb: ".
struct TLimitedField
{
    QString Path;
    QString Element; // the element's name, the kind of field
    int Limit = 0;
    QString Prefix;  // what the element holds before the field's text
};

// Every limited field, the digits fields (tax ID, tax number) too: their
// rule acts on input only, so a longer stored value shows whole.
bool Limited(const TvkEdit *Edit)
{
    return Edit->GetMaxLength() < TvkEdit::CNoMaxLength;
}

// The limited fields in view with the element each shows, and the edit.
QList<std::pair<TLimitedField, TvkEdit *>> FieldsInView(QWidget *Viewport)
{
    QList<std::pair<TLimitedField, TvkEdit *>> Found;
    for (QLineEdit *Line : Viewport->findChildren<QLineEdit *>()) {
        // Our fields have no meta-object of their own: a cast to them finds every line edit.
        auto *Edit = dynamic_cast<TvkEdit *>(Line);
        if (!Edit || !Limited(Edit) || !Edit->isVisible())
            continue;
        if (const vk::xml::Node Node = vktest::BoundElement(Edit); !Node.isNull())
            Found.append({{PathOf(Node), Node.localName(), Edit->GetMaxLength(), QString()}, Edit});
    }
    for (QWidget *Widget : Viewport->findChildren<QWidget *>()) {
        auto *Office = dynamic_cast<TvkTisztseg *>(Widget);
        if (!Office || !Office->isVisible() || !Office->GetTisztség() || !Office->GetTisztség()->VezetőTisztségviselő)
            continue;
        const vk::xml::Node Node = Office->GetTisztség()->VezetőTisztségviselő->GetXMLNode();
        Found.append({{PathOf(Node), Node.localName(), Office->edEgyéb1->GetMaxLength(), u"egyéb: "_s},
                      Office->edEgyéb1});
    }
    return Found;
}

// A value Extra characters longer than Limit, told apart from the others by
// its Index: digits only, which every limited field (numbers, codes turned to
// upper or lower case, digit fields) shows as they are.
QString Overlong(int Index, int Limit, int Extra = 3)
{
    QString Value = u"9%1"_s.arg(Index, 2, 10, QChar(u'0'));
    while (Value.size() < Limit + Extra)
        Value += u'5';
    return Value;
}

QString WriteGenerated(QTemporaryDir &Dir)
{
    // As "vkbench generate --all-fields 7 3": its foreign name's language is "angol".
    std::unique_ptr<TvkDocument> Document = URequestSamples::GenerateRequest(dtRegistration, TFirmTypeID(7), 3, true);
    vk::xml::DocumentPtr Clean;
    const QString FileName = Dir.filePath(u"generated.xml"_s);
    if (!Document || !ExportCleanCourtForm(*Document, Clean) || !Clean->saveToFile(FileName).isEmpty())
        return QString();
    return FileName;
}

// Base with the element texts of Values, written as the program writes a file.
bool WriteWithValues(const QString &Base, const QMap<QString, QString> &Values, const QString &FileName)
{
    std::unique_ptr<TvkDocument> Document = LoadCourtFormRequest(Base);
    if (!Document)
        return false;
    for (auto It = Values.begin(); It != Values.end(); ++It) {
        vk::xml::Node Node = NodeAt(*Document->GetXMLDocument(), It.key());
        if (Node.isNull())
            return false;
        Node.setText(It.value());
    }
    vk::xml::DocumentPtr Clean;
    return ExportCleanCourtForm(*Document, Clean) && Clean->saveToFile(FileName).isEmpty();
}

std::unique_ptr<TvkVisualFirmDoc> Opened(const QString &FileName)
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1400, 900);
    Window->show();
    QApplication::setActiveWindow(Window.get());
    if (!Window->OpenFile(FileName))
        return nullptr;
    return Window;
}

void Key(QWidget *Target, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(Target->window()->windowHandle(), Key, Modifiers);
}

// The kinds of limited fields the request's pages must show: element name and limit.
const QList<std::pair<QString, int>> CKinds{
    {u"Nyelv"_s, 2},                      // the foreign name's language, a list of codes
    {u"Ország"_s, 2},                     // an address's or a person's country code
    {u"Épület"_s, 16},                    // an address part
    {u"Ajtó"_s, 16},                      // an address part
    {u"Irsz"_s, 20},                      // an address part
    {u"KülföldiAdóazonosítóJel"_s, 40},   // a foreign person's tax number
    {u"VezetőTisztségviselő"_s, 57},      // the office's "egyéb:" text
};

} // namespace

TEST(FieldLimits, AStoredValueLongerThanItsFieldsLimitIsShownPrintedAndSavedWholeAndTypingStopsAtTheLimit)
{
    QTemporaryDir Dir;
    const QString Base = WriteGenerated(Dir);
    ASSERT_FALSE(Base.isEmpty());

    // The limited fields of every page, read from the pages bound; typing and
    // pasting into an emptied field of each kind stops at its limit.
    QList<TLimitedField> Fields;
    QMap<QString, QString> Typed; // kind to what the field took
    {
        vktest::GoOnPresenter Presenter;
        std::unique_ptr<TvkVisualFirmDoc> Window = Opened(Base);
        ASSERT_NE(Window, nullptr);
        PageDownToEnd(*Window->GetPaper(), [&](QWidget *Viewport) {
            for (const auto &[Field, Edit] : FieldsInView(Viewport)) {
                if (std::none_of(Fields.begin(), Fields.end(), [&](const TLimitedField &F) { return F.Path == Field.Path; }))
                    Fields.append(Field);
                const QString Kind = Field.Element + u'/' + QString::number(Field.Limit);
                if (Typed.contains(Kind))
                    continue;
                // The office's own name is typed once "egyéb:" is ticked.
                if (auto *Office = dynamic_cast<TvkTisztseg *>(Edit->parentWidget()); Office && !Edit->isEnabled())
                    vktest::WindowClick(Office->cbEgyéb1, Office->cbEgyéb1->rect().center());
                if (!Edit->isEnabled() || Edit->isReadOnly())
                    continue;
                const QString Long = Overlong(0, Field.Limit);
                // The paper follows the focus; the paging goes on from where it was.
                QScrollBar *Bar = Window->GetPaper()->verticalScrollBar();
                const int Scrolled = Bar->value();
                Edit->setFocus();
                Key(Edit, Qt::Key_A, Qt::ControlModifier);
                Key(Edit, Qt::Key_Delete);
                vktest::WindowType(Edit, Long);
                QString Took = Edit->GetText();
                Key(Edit, Qt::Key_A, Qt::ControlModifier);
                QGuiApplication::clipboard()->setText(Long + Long);
                Key(Edit, Qt::Key_V, Qt::ControlModifier);
                Took += u" | "_s + Edit->GetText();
                Typed.insert(Kind, Took);
                Bar->setValue(Scrolled);
            }
        });
    }
    for (const auto &[Element, Limit] : CKinds) {
        SCOPED_TRACE(Element.toStdString());
        const QString Kind = Element + u'/' + QString::number(Limit);
        ASSERT_TRUE(Typed.contains(Kind)) << "no such field on the pages";
        const QString Long = Overlong(0, Limit);
        EXPECT_EQ(Typed.value(Kind), Long.left(Limit) + u" | "_s + Long.left(Limit)) << "typed | pasted";
    }

    // Every limited field given a longer value (the language keeps its "angol").
    QMap<QString, QString> Values;
    QMap<QString, QString> Shown; // path to what its field must show
    QMap<QString, int> Kinds;
    {
        std::unique_ptr<TvkDocument> Document = LoadCourtFormRequest(Base);
        ASSERT_NE(Document, nullptr);
        for (int I = 0; I < Fields.size(); ++I) {
            const TLimitedField &F = Fields[I];
            const QString Stored = NodeAt(*Document->GetXMLDocument(), F.Path).peekText();
            if (F.Prefix.isEmpty() && Stored.size() > F.Limit) {
                Shown.insert(F.Path, Stored);
                continue;
            }
            // One value a kind: the window copies some addresses into others
            // (the data sheet's seat), which must not tell them apart.
            const QString Kind = F.Element + u'/' + QString::number(F.Limit);
            if (!Kinds.contains(Kind))
                Kinds.insert(Kind, int(Kinds.size()) + 1);
            const QString Long = Overlong(Kinds.value(Kind), F.Limit);
            Values.insert(F.Path, F.Prefix + Long);
            Shown.insert(F.Path, Long);
        }
    }
    const auto Language = std::find_if(Fields.begin(), Fields.end(),
                                       [](const TLimitedField &F) { return F.Element == u"Nyelv"_s; });
    ASSERT_NE(Language, Fields.end());
    EXPECT_EQ(Shown.value(Language->Path), u"angol"_s);
    const QString FileName = Dir.filePath(u"long.xml"_s);
    ASSERT_TRUE(WriteWithValues(Base, Values, FileName));
    const QString Clean = Dir.filePath(u"clean.xml"_s);
    {
        std::unique_ptr<TvkDocument> Document = LoadCourtFormRequest(FileName);
        vk::xml::DocumentPtr Copy;
        ASSERT_TRUE(ExportCleanCourtForm(*Document, Copy));
        ASSERT_TRUE(Copy->saveToFile(Clean).isEmpty());
    }

    vktest::GoOnPresenter Presenter;
    std::unique_ptr<TvkVisualFirmDoc> Window = Opened(FileName);
    ASSERT_NE(Window, nullptr);
    QStringList Problems;
    QSet<QString> Seen;
    PageDownToEnd(*Window->GetPaper(), [&](QWidget *Viewport) {
        for (const auto &[Field, Edit] : FieldsInView(Viewport)) {
            if (!Shown.contains(Field.Path) || Seen.contains(Field.Path))
                continue;
            Seen.insert(Field.Path);
            const QString Want = Shown.value(Field.Path);
            if (Edit->GetText() != Want)
                Problems << Field.Path + u": shows «"_s + Edit->GetText() + u"» for «"_s + Want + u'»';
            Problems << vktest::ValueStartProblems(Edit);
        }
    });

    EXPECT_EQ(Seen.size(), Shown.size()) << "every field shown again";
    EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
    EXPECT_FALSE(Window->GetvkDocument()->IsDocumentModified()) << "showing writes nothing";

    // Printed whole.
    {
        const QString Pdf = Dir.filePath(u"long.pdf"_s);
        vk::PdfFileTarget Sheets(Pdf, 150);
        printtest::TPrintRun Run([](TfrmPrintPageChoice &Dialog) { Dialog.BitBtn1Click(); }, &Sheets);
        Window->Print(false);
        const testsupport::TPdfSheets Read = testsupport::ReadPdfSheets(Pdf);
        ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
        const QString All = testsupport::Squashed(Read.Sheets.join(u'\n'));
        QStringList Missing;
        for (auto It = Shown.begin(); It != Shown.end(); ++It)
            if (!All.contains(It.value()))
                Missing << It.key() + u": "_s + It.value();
        EXPECT_TRUE(Missing.isEmpty()) << "not on paper:\n" << Missing.join(u'\n').toStdString();
    }

    // Saved as opened.
    const QString Saved = Dir.filePath(u"saved.xml"_s);
    TvkVisualFirmDoc::SetSaveFileChooser([Saved](QWidget *, const QString &) { return Saved; });
    EXPECT_TRUE(Window->SaveFileAs());
    TvkVisualFirmDoc::SetSaveFileChooser({});
    EXPECT_EQ(vktest::FileTreeDifference(Clean, Saved), std::string());

    // Pasted over whole, a longer value of each kind of field gives the pasted
    // text cut at the field's limit, and the element gets that (the line
    // edit's own limit cut it at the old value's length instead).
    QStringList Replaced;
    QSet<QString> PastedKinds;
    Window->GetPaper()->verticalScrollBar()->setValue(0);
    PageDownToEnd(*Window->GetPaper(), [&](QWidget *Viewport) {
        for (const auto &[Field, Edit] : FieldsInView(Viewport)) {
            const QString Kind = Field.Element + u'/' + QString::number(Field.Limit);
            if (!Shown.contains(Field.Path) || PastedKinds.contains(Kind) || !Edit->isEnabled() || Edit->isReadOnly())
                continue;
            PastedKinds.insert(Kind);
            const QString Pasted = Overlong(98, Field.Limit, Shown.value(Field.Path).size() - Field.Limit + 4);
            QScrollBar *Bar = Window->GetPaper()->verticalScrollBar();
            const int Scrolled = Bar->value();
            const QString Took = vktest::PasteOverAll(Edit, Pasted);
            // Paging goes on from where it was, with no field holding the focus.
            Edit->clearFocus();
            Bar->setValue(Scrolled);
            const QString Want = Pasted.left(Field.Limit);
            const QString Written = NodeAt(*Window->GetvkDocument()->GetXMLDocument(), Field.Path).peekText();
            if (Took != Want || Written != Field.Prefix + Want)
                Replaced << Field.Path + u": took «"_s + Took + u"», wrote «"_s + Written + u"» for «"_s + Want + u'»';
        }
    });
    for (const auto &[Element, Limit] : CKinds)
        EXPECT_TRUE(PastedKinds.contains(Element + u'/' + QString::number(Limit))) << Element.toStdString() << " pasted over";
    EXPECT_TRUE(Replaced.isEmpty()) << Replaced.join(u'\n').toStdString();
}
