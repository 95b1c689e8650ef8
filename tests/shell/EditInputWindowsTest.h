#pragma once

// What the tests of input into the fields of the program's windows share: an
// X server with a selection clipboard and a window manager, Qt's own menus in
// Hungarian, a document opened through the main window's File > Open, its
// paper paged through field by field, and the address editor a click into an
// address line opens.

#include "DocumentWindowsTest.h"

#include "framework/widgets/UPaperPaging.h"
#include "framework/widgets/Uvk4Edit.h"
#include "platform/widgets/HungarianUi.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

namespace shelltest {

class EditInputWindowsTest : public DocumentWindowsTest
{
public:
    // The fields under Root that Select picks: shown, and editable by the user.
    static QList<TvkEdit *> FieldsUnder(QWidget *Root, const std::function<bool(TvkEdit *)> &Select)
    {
        QList<TvkEdit *> Found;
        for (QLineEdit *Line : Root->findChildren<QLineEdit *>()) {
            // Our fields have no meta-object of their own: a cast to them finds every line edit.
            auto *Edit = dynamic_cast<TvkEdit *>(Line);
            if (Edit && Edit->isVisible() && !Edit->isReadOnly() && Select(Edit))
                Found << Edit;
        }
        return Found;
    }

protected:
    static void SetUpTestSuite() { vktest::StartWindowManager(); }
    static void TearDownTestSuite() { vktest::StopWindowManager(); }

    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        // Qt's own menu speaks Hungarian, as in the program.
        ASSERT_TRUE(vk::installHungarianUi(*qApp));
        ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection()) << "run on an X server";
    }
    void TearDown() override
    {
        CloseDocument();
        DocumentWindowsTest::TearDown();
    }

    // Closes the main window with the document opened, without the save question.
    void CloseDocument()
    {
        if (m_Document)
            m_Document->StoreCurrentXML();
        m_Document = nullptr;
        if (m_Main)
            m_Main->close();
        m_Main.reset();
    }

    // The window of the document in File, opened through the main window's
    // File > Open; Which of the document area's windows. It closes with the test.
    template <typename TWindow>
    TWindow *Open(const QString &File, IvkDocumentWindow *(TvkVisualDocument::*Which)() const)
    {
        return Show<TWindow>([&File](TForm1 &Main) { Main.ActFileOpenAccept(File); }, Which);
    }

    // The window of the document Make puts into a new main window (a file
    // opened, a new document made); Which of the document area's windows. It
    // closes with the test.
    template <typename TWindow>
    TWindow *Show(const std::function<void(TForm1 &)> &Make, IvkDocumentWindow *(TvkVisualDocument::*Which)() const)
    {
        m_Main = std::make_unique<TForm1>();
        m_Main->resize(1280, 900);
        m_Main->show();
        if (!QTest::qWaitForWindowExposed(m_Main.get()))
            return nullptr;
        QApplication::setActiveWindow(m_Main.get());
        Make(*m_Main);
        TvkVisualDocument *Host = m_Main->VisualDocument();
        m_Document = Host && Host->IsDocumentOpen() ? (Host->*Which)() : nullptr;
        return m_Document ? static_cast<TWindow *>(m_Document->Widget()) : nullptr;
    }

    // Every field Select picks on the paper, paged through from the top; Field
    // is run on each wholly in view, the paper put back where it stood after it.
    static void EveryFieldOnThePaper(QAbstractScrollArea &Paper, const std::function<bool(TvkEdit *)> &Select,
                                     const std::function<void(TvkEdit *)> &Field)
    {
        Paper.verticalScrollBar()->setValue(0);
        PageDownToEnd(Paper, [&](QWidget *Viewport) {
            for (TvkEdit *Edit : FieldsUnder(Viewport, Select)) {
                // Wholly in view, where the user reaches it.
                if (!Viewport->rect().contains(QRect(Edit->mapTo(Viewport, QPoint()), Edit->size())))
                    continue;
                QScrollBar *Bar = Paper.verticalScrollBar();
                const int Scrolled = Bar->value();
                Field(Edit);
                Edit->clearFocus();
                Bar->setValue(Scrolled);
            }
        });
    }

    // The first widget of class T under Root that Take picks; nil when none.
    // (The program's classes have no meta-object of their own: a cast finds them.)
    template <class T>
    static T *FirstOf(QWidget *Root, const std::function<bool(T &)> &Take)
    {
        for (QWidget *Child : Root->findChildren<QWidget *>())
            if (auto *Found = dynamic_cast<T *>(Child); Found && Take(*Found))
                return Found;
        return nullptr;
    }

    // The address editor a click into Memo opens (Editor gives it once it is
    // made), made the active window; null when none opened.
    static QWidget *OpenAddressEditor(QWidget *Memo, const std::function<QWidget *()> &Editor)
    {
        vktest::WindowClick(Memo, QPoint(Memo->width() / 2, Memo->height() / 2));
        QWidget *Opened = nullptr;
        for (int I = 0; I < 100 && !(Opened && Opened->isVisible()); ++I) {
            QTest::qWait(20);
            Opened = Editor();
        }
        if (!Opened || !Opened->isVisible())
            return nullptr;
        QApplication::setActiveWindow(Opened);
        return Opened;
    }

    TForm1 *Main() const { return m_Main.get(); }

private:
    std::unique_ptr<TForm1> m_Main;
    IvkDocumentWindow *m_Document = nullptr;
};

} // namespace shelltest
