#pragma once

// Helpers of the contract-template window tests: a window of a usual size,
// saving through the save-dialog hook, the texts a print draws, and a stripe
// class standing in, under a chapter table's name, for a chapter stripe not
// built yet.

#include "contract/editor/UVisualSZMDoc.h"

#include "WidgetTestSupport.h"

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
