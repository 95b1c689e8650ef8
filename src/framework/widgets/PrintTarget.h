#pragma once

// Where printed sheets go. The page printer records every page as a picture
// of 800 x 1122 logical pixels and hands it to a print target, which plays it
// onto a sheet: a real printer, a PDF file, or (in tests) a recording that
// keeps the pictures. Pictures are played, never rasterised, so the sheets
// hold vector text.

#include <QList>
#include <QPicture>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace vk {

class PrintTarget
{
public:
    virtual ~PrintTarget() = default;

    virtual void beginJob(const QString &title) = 0;
    // The sheets after the first of a job start with this.
    virtual void newSheet() = 0;
    // The printable area of a sheet in device pixels.
    virtual QSize sheetSize() const = 0;
    // Plays the page onto the current sheet at (0, 0), stretched to `size` device pixels.
    virtual void drawPage(const QPicture &page, const QSize &pageSize, const QSize &size) = 0;
    virtual void endJob() = 0;
};

// Plays pages onto any paged device (printer or PDF writer) that outlives it.
class PagedDeviceTarget : public PrintTarget
{
public:
    explicit PagedDeviceTarget(QPagedPaintDevice *device);
    ~PagedDeviceTarget() override;

    void beginJob(const QString &title) override;
    void newSheet() override;
    QSize sheetSize() const override;
    void drawPage(const QPicture &page, const QSize &pageSize, const QSize &size) override;
    void endJob() override;

protected:
    // The job title goes where the device keeps it.
    virtual void setTitle(const QString &title) = 0;
    // For a target that makes its device after this base.
    void setDevice(QPagedPaintDevice *device) { m_device = device; }

private:
    QPagedPaintDevice *m_device;
    std::unique_ptr<QPainter> m_painter;
};

// A printer (paper, or PDF through QPrinter's PDF output format). The job
// title becomes the printer's document name.
class PrinterTarget final : public PagedDeviceTarget
{
public:
    explicit PrinterTarget(QPrinter *printer);
    QPrinter *printer() const { return m_printer; }

protected:
    void setTitle(const QString &title) override;

private:
    QPrinter *m_printer;
};

// A PDF file written with QPdfWriter, A4 portrait at the given resolution.
class PdfFileTarget final : public PagedDeviceTarget
{
public:
    explicit PdfFileTarget(const QString &fileName, int resolution = 600);
    ~PdfFileTarget() override;

protected:
    void setTitle(const QString &title) override;

private:
    struct Writer;
    std::unique_ptr<Writer> m_writer;
};

// Keeps every sheet as it was played: the page picture and the size it was
// stretched to. For tests, which count and inspect sheets without a printer.
class RecordingPrintTarget final : public PrintTarget
{
public:
    struct Sheet
    {
        QPicture page;
        QSize pageSize;
        QSize fittedSize;
    };

    explicit RecordingPrintTarget(QSize sheetSize = QSize(800, 1122));

    void beginJob(const QString &title) override;
    void newSheet() override;
    QSize sheetSize() const override { return m_sheetSize; }
    void drawPage(const QPicture &page, const QSize &pageSize, const QSize &size) override;
    void endJob() override;

    const QString &title() const { return m_title; }
    int jobsBegun() const { return m_jobsBegun; }
    int jobsEnded() const { return m_jobsEnded; }
    int newSheetCalls() const { return m_newSheetCalls; }
    const QList<Sheet> &sheets() const { return m_sheets; }
    void setSheetSize(QSize size) { m_sheetSize = size; }

private:
    QSize m_sheetSize;
    QString m_title;
    int m_jobsBegun = 0;
    int m_jobsEnded = 0;
    int m_newSheetCalls = 0;
    QList<Sheet> m_sheets;
};

// Where a window lets the user pick a printer (and a page range). The
// application uses the platform's print dialog; tests install a hook that
// answers without a dialog. Returns false when the user cancels.
struct PrintDialogRequest
{
    QPrinter *printer = nullptr;
    QWidget *parent = nullptr;
    int minPage = 1;
    int maxPage = 1;
    // In: the range offered; out: the range chosen (0 and 0: all pages).
    int fromPage = 0;
    int toPage = 0;
};
using PrintDialogHook = std::function<bool(PrintDialogRequest &)>;

bool execPrintDialog(PrintDialogRequest &request);
// Null restores the platform's dialog.
void setPrintDialogHook(PrintDialogHook hook);

} // namespace vk
