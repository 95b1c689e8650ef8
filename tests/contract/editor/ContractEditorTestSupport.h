#pragma once

// Helpers of the contract-template window tests: a window of a usual size,
// saving through the save-dialog hook, the texts a print draws, and a stripe
// class standing in, under a chapter table's name, for a chapter stripe not
// built yet.

#include "contract/editor/UVisualSZMDoc.h"

#include "WidgetTestSupport.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/Uvk4Stripe.h"

#include "platform/widgets/FileDialogs.h"

#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace szmtest {

inline std::unique_ptr<TvkVisualSZMDoc> NewWindow()
{
    auto Window = std::make_unique<TvkVisualSZMDoc>();
    Window->resize(1277, 600);
    return Window;
}

// Every text a print of the window draws, with its place and weight, in drawing order.
inline QList<widgettest::TDrawnText> PrintedDrawnTexts(TvkVisualSZMDoc &Window)
{
    vk::RecordingPrintTarget Target;
    SharedPrinter().SetPrintTarget(&Target);
    vk::setPrintDialogHook([](vk::PrintDialogRequest &) { return true; });
    Window.Print();
    vk::setPrintDialogHook({});
    SharedPrinter().SetPrintTarget(nullptr);
    QList<widgettest::TDrawnText> Result;
    for (const auto &Sheet : Target.sheets()) {
        widgettest::RecordingDevice Device(Sheet.pageSize.isValid() ? Sheet.pageSize : QSize(800, 1122));
        QPainter Painter(&Device);
        QPicture Page = Sheet.page;
        Page.play(&Painter);
        Painter.end();
        Result += Device.Texts();
    }
    return Result;
}

// Every text a print of the window draws, in drawing order.
inline QStringList PrintedTexts(TvkVisualSZMDoc &Window)
{
    QStringList Result;
    for (const widgettest::TDrawnText &Text : PrintedDrawnTexts(Window))
        Result << Text.Text;
    return Result;
}

// Everything a print of the window draws as one text without white space, so
// that wrapped lines join.
inline QString PrintedText(TvkVisualSZMDoc &Window)
{
    QString All = PrintedTexts(Window).join(QString());
    All.remove(QRegularExpression(QStringLiteral("\\s")));
    return All;
}

// Answers the save dialog with Path while it lives.
class TSaveAnswer
{
public:
    explicit TSaveAnswer(const QString &Path)
    {
        vk::setSaveFileHook([Path](const vk::SaveFileRequest &) { return Path; });
    }
    ~TSaveAnswer() { vk::setSaveFileHook({}); }
};

// The document as text without its file-history comment.
inline QString WithoutFileInfo(const vk::xml::DocumentPtr &Document, bool &HadComment)
{
    HadComment = false;
    for (int I = Document->topLevelCount() - 1; I >= 0; --I) {
        const vk::xml::Node Node = Document->topLevelNode(I);
        if (IsFileInfoComment(Node)) {
            Document->removeTopLevel(Node);
            HadComment = true;
        }
    }
    return Document->toString();
}

inline QString FixturePath(int Form)
{
    return QStringLiteral(VK_FIXTURES_DIR "/contract/filled-%1.xml").arg(Form);
}

// The window's document saved through Save As, as text without its file-history comment.
inline QString SavedText(TvkVisualSZMDoc &Window, bool &HadComment)
{
    QTemporaryDir Dir;
    const QString Saved = Dir.filePath(QStringLiteral("saved.xml"));
    TSaveAnswer Answer(Saved);
    EXPECT_TRUE(Window.SaveFileAs());
    vk::xml::ParseResult Written = vk::xml::Document::load(Saved);
    EXPECT_TRUE(Written) << Written.error.toStdString();
    return Written ? WithoutFileInfo(Written.document, HadComment) : QString();
}

// The clean copy of the file, as text without its file-history comment.
inline QString CleanText(const QString &FileName)
{
    vk::xml::ParseResult Parsed = vk::xml::Document::load(FileName);
    EXPECT_TRUE(Parsed) << Parsed.error.toStdString();
    if (!Parsed)
        return QString();
    SetUTF8Encoding(*Parsed.document);
    TvkDocument Document(Parsed.document);
    Uvk4SZM::GetContractTemplateRootHandler(&Document);
    vk::xml::DocumentPtr Clean = vk::xml::Document::create();
    EXPECT_TRUE(Uvk4SZM::ExportCleanContractTemplate(Document, *Clean));
    bool HadComment = false;
    return WithoutFileInfo(Clean, HadComment);
}

// The window's own print, every page, into a PDF in Dir named after the form.
inline QString PrintToPdf(TvkVisualSZMDoc &Window, const QTemporaryDir &Dir, TvkSZMType Type)
{
    const QString Pdf = Dir.filePath(QStringLiteral("form-%1.pdf").arg(int(Type)));
    vk::PdfFileTarget Sheets(Pdf, 300);
    SharedPrinter().SetPrintTarget(&Sheets);
    vk::setPrintDialogHook([](vk::PrintDialogRequest &) { return true; });
    Window.Print();
    vk::setPrintDialogHook({});
    SharedPrinter().SetPrintTarget(nullptr);
    return Pdf;
}

// A tall stripe registered under another class's name while it lives.
class TTallStripe : public TvkStripe
{
public:
    TTallStripe() { resize(666, 700); }
};

template <class T = TTallStripe>
class TStandInOf
{
public:
    explicit TStandInOf(const QString &Name)
        : FInfo{Name, &typeid(T), []() -> TvkStripe * { return new T(); },
                [](const TvkStripe *S) { return dynamic_cast<const T *>(S) != nullptr; }}
    {
        RegisterStripeClass(&FInfo);
    }
    ~TStandInOf() { UnregisterStripeClass(FInfo.Name); }

private:
    TvkStripeClassInfo FInfo;
};

class TStandIn
{
public:
    explicit TStandIn(const QString &Name)
        : FInfo{Name, &typeid(TTallStripe), []() -> TvkStripe * { return new TTallStripe(); },
                [](const TvkStripe *S) { return dynamic_cast<const TTallStripe *>(S) != nullptr; }}
    {
        RegisterStripeClass(&FInfo);
    }
    ~TStandIn() { UnregisterStripeClass(FInfo.Name); }

private:
    TvkStripeClassInfo FInfo;
};

} // namespace szmtest
