/*
 * Plays recorded page pictures onto a paged device or keeps them in a list, and asks for the print
 * settings through a dialog or an installed hook. On a paged device a job runs from beginJob
 * through drawPage, with newSheet before each further page, to endJob. One painter stays open for
 * the whole job and is what these calls share. The printer and PDF targets supply the device and
 * put the title where it belongs.
 */
#include "PrintTarget.h"

#include "platform/Exception.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <cstdlib>

namespace vk {

namespace {

PrintDialogHook &dialogHook()
{
    static PrintDialogHook hook;
    return hook;
}

bool platformPrintDialog(PrintDialogRequest &request)
{
    // A headless test run must never wait for a dialog nobody can answer.
    if (std::getenv("VK_TESTING"))
        throw Exception(QStringLiteral("Váratlan nyomtatási párbeszédablak"));
    QPrintDialog dialog(request.printer, request.parent);
    dialog.setMinMax(request.minPage, request.maxPage);
    // A range that starts at 0 means all pages and is not offered as a range.
    if (request.fromPage > 0 && request.toPage >= request.fromPage)
        dialog.setFromTo(request.fromPage, request.toPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        request.fromPage = request.printer->fromPage();
        request.toPage = request.printer->toPage();
    } else {
        // The offered range is cleared, so a caller does not take it for the user's choice.
        request.fromPage = 0;
        request.toPage = 0;
    }
    return true;
}

} // namespace

// --- PagedDeviceTarget

PagedDeviceTarget::PagedDeviceTarget(QPagedPaintDevice *device) : m_device(device) {}

PagedDeviceTarget::~PagedDeviceTarget()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void PagedDeviceTarget::beginJob(const QString &title)
{
    // The title is set before the painter begins, since a printer takes its document name when the
    // job starts.
    setTitle(title);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device)) {
        // Without a painter, a later drawPage or endJob does nothing.
        m_painter.reset();
        throw Exception(QStringLiteral("A nyomtatás nem indítható."));
    }
}

void PagedDeviceTarget::newSheet()
{
    m_device->newPage();
}

QSize PagedDeviceTarget::sheetSize() const
{
    return QSize(m_device->width(), m_device->height());
}

void PagedDeviceTarget::drawPage(const QPicture &page, const QSize &pageSize, const QSize &size)
{
    // There is no painter outside a job, and an empty page size would mean dividing by zero below.
    if (!m_painter || pageSize.isEmpty())
        return;
    m_painter->save();
    // Playing a picture scales it by the device's resolution over the
    // picture's; that ratio is taken out so the page ends up exactly `size`.
    const double ratioX = double(page.logicalDpiX()) / m_device->logicalDpiX();
    const double ratioY = double(page.logicalDpiY()) / m_device->logicalDpiY();
    // For example, an 800 wide page at 96 dpi, drawn 4800 wide at 600 dpi: the scale is 6 * 0.16 =
    // 0.96, playing adds 6.25, and 800 * 0.96 * 6.25 is 4800.
    m_painter->scale(double(size.width()) / pageSize.width() * ratioX,
                     double(size.height()) / pageSize.height() * ratioY);
    m_painter->drawPicture(0, 0, page);
    m_painter->restore();
}

void PagedDeviceTarget::endJob()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
}

// --- PrinterTarget

PrinterTarget::PrinterTarget(QPrinter *printer) : PagedDeviceTarget(printer), m_printer(printer) {}

void PrinterTarget::setTitle(const QString &title)
{
    m_printer->setDocName(title);
}

// --- PdfFileTarget

struct PdfFileTarget::Writer
{
    explicit Writer(const QString &fileName) : pdf(fileName) {}
    QPdfWriter pdf;
};

// The base is built before the writer exists, so it starts with a null device and gets the real
// one at the end of the body.
PdfFileTarget::PdfFileTarget(const QString &fileName, int resolution)
    : PagedDeviceTarget(nullptr), m_writer(std::make_unique<Writer>(fileName))
{
    m_writer->pdf.setResolution(resolution);
    m_writer->pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    setDevice(&m_writer->pdf);
}

PdfFileTarget::~PdfFileTarget()
{
    // The writer is destroyed before the base destructor runs, so the painter must be finished
    // here, while its device still lives.
    endJob();
}

void PdfFileTarget::setTitle(const QString &title)
{
    m_writer->pdf.setTitle(title);
}

// --- RecordingPrintTarget

RecordingPrintTarget::RecordingPrintTarget(QSize sheetSize) : m_sheetSize(sheetSize) {}

void RecordingPrintTarget::beginJob(const QString &title)
{
    m_title = title;
    ++m_jobsBegun;
}

void RecordingPrintTarget::newSheet()
{
    ++m_newSheetCalls;
}

void RecordingPrintTarget::drawPage(const QPicture &page, const QSize &pageSize, const QSize &size)
{
    m_sheets.append({page, pageSize, size});
}

void RecordingPrintTarget::endJob()
{
    ++m_jobsEnded;
}

// --- print dialog

bool execPrintDialog(PrintDialogRequest &request)
{
    if (dialogHook())
        return dialogHook()(request);
    return platformPrintDialog(request);
}

void setPrintDialogHook(PrintDialogHook hook)
{
    dialogHook() = std::move(hook);
}

} // namespace vk
