#pragma once

// What the tests of the program's document windows in the main window share:
// the three kinds of document window registered as the program registers them
// at start-up, the welcome window closed at once, and generated documents saved
// as the program saves them. Only programs that compile the three windows'
// sources (src/app) include it.

#include "ShellTestSupport.h"

#include "framework/model/UsrMessages.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include "app/ContractTemplateDocumentWindow.h"
#include "app/CourtFormDocumentWindow.h"
#include "app/FoundingDocumentWindow.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "founding/model/ULOSamples.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4MemoWithList.h"
#include "support/WindowManager.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <cctype>
#include <ostream>
#include <initializer_list>
#include <string>
#include <typeinfo>

namespace shelltest {

// The kinds of document the main window opens.
enum TDocKind { kdRequest, kdTemplate, kdFounding, kdNone };

// Each kind of document alone, and two beside each other in both orders.
struct TOpenCase
{
    const char *Name;
    TDocKind First;
    TDocKind Second; // kdNone: the first one alone
};

inline void PrintTo(const TOpenCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

inline constexpr TOpenCase COpenCases[] = {
    {"RequestThenTemplate", kdRequest, kdTemplate},
    {"TemplateThenRequest", kdTemplate, kdRequest},
    {"RequestThenFoundingDocument", kdRequest, kdFounding},
    {"FoundingDocumentThenRequest", kdFounding, kdRequest},
    {"RequestAlone", kdRequest, kdNone},
    {"TemplateAlone", kdTemplate, kdNone},
    {"FoundingDocumentAlone", kdFounding, kdNone},
};

// A parameterised case's name as the test framework takes it: letters and digits only.
inline std::string CaseName(const char *Text)
{
    std::string Name;
    for (const char *P = Text; *P; ++P)
        if (std::isalnum(static_cast<unsigned char>(*P)))
            Name += *P;
    return Name;
}

// The control that has the focus, named for a failure.
inline std::string FocusName()
{
    const QWidget *W = QApplication::focusWidget();
    return W ? std::string(typeid(*W).name()) + " \"" + W->objectName().toStdString() + '"' : "none";
}

// The text of a memo or a line edit.
inline QString TextOf(const QWidget *Field)
{
    if (const auto *Memo = qobject_cast<const QTextEdit *>(Field))
        return Memo->toPlainText();
    return static_cast<const QLineEdit *>(Field)->text();
}

// A field of the kind (a memo, else a line edit) that lies wholly in view and
// takes a typed letter; with Filled, one that holds a text.
inline bool SuitsTyping(const QWidget *W, bool Memo, const QWidget *Viewport, bool Filled = false)
{
    if (!W->isVisible() || !W->isEnabled() || !(W->focusPolicy() & Qt::ClickFocus))
        return false;
    if (Memo) {
        const auto *M = dynamic_cast<const TvkMemo *>(W);
        if (!M || dynamic_cast<const TvkMemoWithList *>(W) || M->isReadOnly() || M->property("Tag").toInt() == 255)
            return false;
    } else {
        const auto *E = dynamic_cast<const TvkEdit *>(W);
        if (!E || typeid(*E) != typeid(TvkEdit) || E->isReadOnly() || E->text().size() >= E->maxLength())
            return false;
    }
    if (Filled && TextOf(W).isEmpty())
        return false;
    return Viewport->rect().contains(QRect(W->mapTo(Viewport, QPoint(0, 0)), W->size()));
}

// The first such field from the top, the paper scrolled on by half a screen
// until one comes into view; nil when the paper has none.
inline QWidget *FieldInView(QAbstractScrollArea &Paper, bool Memo, bool Filled = false)
{
    QScrollBar *Bar = Paper.verticalScrollBar();
    for (;;) {
        QApplication::processEvents();
        QWidget *Best = nullptr;
        for (QWidget *W : Paper.viewport()->findChildren<QWidget *>())
            if (SuitsTyping(W, Memo, Paper.viewport(), Filled) &&
                (!Best || W->mapTo(Paper.viewport(), QPoint()).y() < Best->mapTo(Paper.viewport(), QPoint()).y()))
                Best = W;
        if (Best || Bar->value() == Bar->maximum())
            return Best;
        Bar->setValue(Bar->value() + Paper.viewport()->height() / 2);
    }
}

class DocumentWindowsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterCourtFormDocumentWindow();
        RegisterContractTemplateDocumentWindow();
        RegisterFoundingDocumentWindow();
    }
    void TearDown() override
    {
        RegisterDocumentWindow(dkKérelem, nullptr);
        RegisterDocumentWindow(dkSzerződésminta, nullptr);
        RegisterDocumentWindow(dkLétesítőOkirat, nullptr);
        ShellTest::TearDown();
    }

    // The welcome window of the first showing is closed at once.
    ModalScript m_Modal{[](QDialog &) { return 0; }};

    // A registration request of a Kft with about Entries entries, every field
    // filled (AllFields) or realistic values; its path, empty when it could not
    // be written.
    QString SavedRequest(int Entries = 2, bool AllFields = true)
    {
        const std::unique_ptr<TvkDocument> Document =
            URequestSamples::GenerateRequest(dtRegistration, TFirmTypeID(7), Entries, AllFields);
        vk::xml::DocumentPtr Clean;
        const QString FileName = DataRoot() + QStringLiteral("request.xml");
        if (!Document || !Uvk4XMLGenerator::ExportCleanCourtForm(*Document, Clean) || !Clean->saveToFile(FileName).isEmpty())
            return QString();
        return FileName;
    }

    // A founding document of the form with every leaf and about Items list
    // items filled; its path, empty when it could not be written.
    QString SavedFoundingDocument(TLOType Form, int Items)
    {
        const std::unique_ptr<TvkDocument> Document = Uvk4LOXML::NewLODocument(Form);
        ULOSamples::FillSamples(*Document, Items);
        vk::xml::DocumentPtr Clean;
        const QString FileName = DataRoot() + QStringLiteral("founding.xml");
        if (!Uvk4LOXML::ExportCleanLODocument(*Document, Clean) || !Clean->saveToFile(FileName).isEmpty())
            return QString();
        return FileName;
    }

    // A filled contract template (an older format, opened with its notice),
    // copied where a save does no harm; its path.
    QString SavedTemplate()
    {
        const QString FileName = DataRoot() + QStringLiteral("template.xml");
        QFile::remove(FileName);
        return QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/contract/filled-1.xml"), FileName) ? FileName : QString();
    }

    // Opens a document of the kind through File > Open; its window, or nil.
    IvkDocumentWindow *OpenThroughFileOpen(TForm1 &Main, TDocKind Kind)
    {
        QString File;
        switch (Kind) {
        case kdRequest:
            File = SavedRequest();
            break;
        case kdTemplate:
            File = SavedTemplate();
            Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
            break;
        case kdFounding:
            File = SavedFoundingDocument(tlotKftTársaságiSzerződés, 2);
            break;
        case kdNone:
            break;
        }
        if (File.isEmpty())
            return nullptr;
        Main.ActFileOpenAccept(File);
        TvkVisualDocument *Host = Main.VisualDocument();
        if (!Host)
            return nullptr;
        return Kind == kdRequest ? Host->vkVisualFirmDoc() : Kind == kdTemplate ? Host->vkVisualSZMDoc() : Host->vkVisualLODoc();
    }

    // Opens the documents of the kinds one after the other through File > Open
    // (kdNone stands for none) and appends their windows to Documents; false
    // when one did not open.
    bool OpenThroughFileOpen(TForm1 &Main, std::initializer_list<TDocKind> Kinds, QList<IvkDocumentWindow *> &Documents)
    {
        for (const TDocKind Kind : Kinds) {
            if (Kind == kdNone)
                continue;
            IvkDocumentWindow *Document = OpenThroughFileOpen(Main, Kind);
            if (!Document)
                return false;
            Documents.append(Document);
        }
        return true;
    }

    // At the end of a case the main window closes without the save questions.
    static auto ClosedWithoutQuestions(TForm1 &Main, const QList<IvkDocumentWindow *> &Documents)
    {
        return qScopeGuard([&Main, &Documents] {
            for (IvkDocumentWindow *Document : Documents)
                Document->StoreCurrentXML();
            Main.close();
        });
    }
};

// The same, and where the test program runs on a virtual X server of its own,
// openbox started there for the suite, so that windows are framed, activated
// and focused by a window manager; the main window is shown, framed and active.
class DocumentWindowsManagedTest : public DocumentWindowsTest
{
protected:
    static bool UnderWindowManager() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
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
    static bool ShowActive(QWidget &Main)
    {
        Main.show();
        const int Settle = UnderWindowManager() ? vktest::CWindowManagerSettleMs : 1000;
        if (!QTest::qWaitForWindowExposed(&Main, Settle))
            return false;
        if (UnderWindowManager() && !QTest::qWaitFor([&] { return vktest::Framed(Main); }, Settle))
            return false;
        QApplication::setActiveWindow(&Main);
        return !UnderWindowManager() || QTest::qWaitFor([&] { return Main.isActiveWindow(); }, Settle);
    }
};

} // namespace shelltest
