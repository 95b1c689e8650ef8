// Alt with a letter no menu uses types nothing into a document's field: in a
// request's line edit "Pécs", Alt+U gave "Pécsu" and Alt+Ü then "Pécsuü", and a
// memo took them alike. In the program's three document windows, opened
// through File > Open in the main window, every key given to the top-level
// window with the field focused: Alt+U and Alt+Ü leave the field and the
// document as they were, a plain letter and AltGr's "@" still go in, and the
// menu's Alt letter still opens its menu.

#include "EditInputWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "founding/editor/UVisualLODoc.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4Paper.h"

#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

enum TWindowKind { wkRequest, wkContract, wkFounding };

struct TWindowCase
{
    const char *Name;
    TWindowKind Kind;
    const char16_t *Fixture; // under tests/fixtures; none: a generated request
};

const TWindowCase CWindowCases[] = {
    {"Kft registration request", wkRequest, nullptr},
    {"Kft template", wkContract, u"contract/filled-1.xml"},
    {"Kft founding document", wkFounding, u"founding/kft-full.xml"},
};

using TKey = vktest::TKeyStroke;

// Alt combinations that name no menu of the main window and no button.
const TKey CAltKeys[] = {
    {"Alt+U", Qt::Key_U, u"u", Qt::AltModifier},
    {"Alt+Ü", Qt::Key_Udiaeresis, u"ü", Qt::AltModifier},
};

void PressInWindow(QWidget *Target, const TKey &Key)
{
    vktest::WindowKeyStroke(Target, Key);
    QApplication::processEvents();
}

QString DocumentText(IvkDocumentWindow &Document)
{
    const vk::xml::DocumentPtr Xml = Document.XMLDocument();
    return Xml ? Xml->toString() : QString();
}

class AltKeyWindows : public shelltest::EditInputWindowsTest, public testing::WithParamInterface<TWindowCase>
{
protected:
    // The document of the case opened in the main window, and its paper.
    QAbstractScrollArea *OpenCase(const TWindowCase &C, IvkDocumentWindow *&Document)
    {
        QString File;
        if (C.Fixture) {
            // A copy: the fixture stays as it is whatever the window does.
            File = DataRoot() + u"document.xml"_s;
            if (!QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/") + QString::fromUtf16(C.Fixture), File))
                return nullptr;
            QFile::setPermissions(File, QFile::ReadOwner | QFile::WriteOwner);
        } else
            File = SavedRequest();
        switch (C.Kind) {
        case wkRequest:
            if (auto *Window = Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc)) {
                Document = Main()->VisualDocument()->vkVisualFirmDoc();
                return Window->GetPaper();
            }
            break;
        case wkContract:
            Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
            if (auto *Window = Open<TvkVisualSZMDoc>(File, &TvkVisualDocument::vkVisualSZMDoc)) {
                Document = Main()->VisualDocument()->vkVisualSZMDoc();
                return Window->Paper();
            }
            break;
        case wkFounding:
            if (auto *Window = Open<TvkVisualLODoc>(File, &TvkVisualDocument::vkVisualLODoc)) {
                Document = Main()->VisualDocument()->vkVisualLODoc();
                return Window->OiletPaperLO;
            }
            break;
        }
        return nullptr;
    }
};

TEST_P(AltKeyWindows, AnAltCombinationNoMenuTakesTypesNothingIntoTheField)
{
    const TWindowCase &C = GetParam();
    IvkDocumentWindow *Document = nullptr;
    QAbstractScrollArea *Paper = OpenCase(C, Document);
    ASSERT_NE(Paper, nullptr);
    ASSERT_NE(Document, nullptr);

    for (const bool Memo : {false, true}) {
        SCOPED_TRACE(Memo ? "memo" : "line edit");
        QWidget *Field = shelltest::FieldInView(*Paper, Memo);
        ASSERT_NE(Field, nullptr) << "no such field on the paper";
        vktest::WindowClick(Field, Field->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), Field) << shelltest::FocusName();
        // The caret at the end, where the user goes on typing.
        if (auto *Text = qobject_cast<QTextEdit *>(Field))
            Text->moveCursor(QTextCursor::End);
        else
            static_cast<QLineEdit *>(Field)->end(false);
        const QString Before = shelltest::TextOf(Field);
        const QString Stored = DocumentText(*Document);

        for (const TKey &Key : CAltKeys) {
            SCOPED_TRACE(Key.Name);
            PressInWindow(Field, Key);
            EXPECT_EQ(shelltest::TextOf(Field).toStdString(), Before.toStdString()) << "the Alt combination typed";
            EXPECT_TRUE(DocumentText(*Document) == Stored) << "the Alt combination reached the document";
            EXPECT_EQ(QApplication::focusWidget(), Field) << shelltest::FocusName();
        }

        // A plain letter and AltGr's character go in; a field may keep its
        // letters in upper case.
        QString Want = Before;
        vktest::WindowType(Field, u"u"_s);
        Want += u'u';
        EXPECT_EQ(shelltest::TextOf(Field).toLower().toStdString(), Want.toLower().toStdString()) << "a plain letter types";
        EXPECT_FALSE(DocumentText(*Document) == Stored) << "the letter did not reach the document";
        for (const TKey &Key : vktest::CAltGrAt) {
            SCOPED_TRACE(Key.Name);
            PressInWindow(Field, Key);
            Want += u'@';
            EXPECT_EQ(shelltest::TextOf(Field).toLower().toStdString(), Want.toLower().toStdString())
                << "AltGr types its character";
        }

        // The menu's Alt letter opens its menu and types nothing.
        const QString Typed = shelltest::TextOf(Field);
        PressInWindow(Field, {"Alt+F", Qt::Key_F, u"f", Qt::AltModifier});
        EXPECT_TRUE(QTest::qWaitFor([] {
            const auto *Menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return Menu && Menu->title() == u"&Fájl"_s;
        })) << "Alt+F did not open the Fájl menu";
        if (QWidget *Menu = QApplication::activePopupWidget())
            QTest::keyClick(Menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_EQ(shelltest::TextOf(Field).toStdString(), Typed.toStdString());
        if (HasFailure())
            return;
    }
}

void PrintTo(const TWindowCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

INSTANTIATE_TEST_SUITE_P(Windows, AltKeyWindows, testing::ValuesIn(CWindowCases),
                         [](const testing::TestParamInfo<TWindowCase> &Info) {
                             return shelltest::CaseName(Info.param.Name);
                         });

} // namespace
