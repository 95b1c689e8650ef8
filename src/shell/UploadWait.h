#pragma once

// The official PDF of a saved founding document: the file as stored on disk is
// posted to the company-registry portal, which renders it and answers with the
// PDF. The request runs on the HTTPS worker behind a small modal wait window;
// the answer is saved where the user chooses.

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class THTTPSThread;

inline constexpr char16_t SUploadInProgress[] = u"Feltöltés folyamatban...";
inline constexpr char16_t SUploadCannotConnect[] = u"Nem sikerült kapcsolódni a szerverhez";
// A failure before any answer: what went wrong, then the transport's own words.
inline constexpr char16_t SUploadNameNotFound[] =
    u"Nem sikerült kapcsolódni a szerverhez: a szerver neve nem található. Ellenőrizze az internetkapcsolatot!";
inline constexpr char16_t SUploadNoConnection[] =
    u"Nem sikerült kapcsolódni a szerverhez: a szerver nem érhető el, vagy visszautasította a kapcsolatot.";
inline constexpr char16_t SUploadTimedOut[] = u"A szerver nem válaszolt időben.";
inline constexpr char16_t SUploadNotSecure[] =
    u"Nem sikerült biztonságos kapcsolatot létesíteni a szerverrel: a szerver tanúsítványa nem fogadható el.";
inline constexpr char16_t SUploadConnectionLost[] = u"A kapcsolat a szerverrel a feltöltés közben megszakadt.";
inline constexpr char16_t SUploadTransportError[] = u"A feltöltés során hálózati hiba történt.";
inline constexpr char16_t SUploadTechnicalReason[] = u"\r\nRészletek: ";
inline constexpr char16_t SUploadServerAnswer[] = u"A szerver válasza: ";
inline constexpr char16_t SUploadRedirect[] = u"átirányítás";
inline constexpr char16_t SUploadClientError[] = u"a kérés nem végrehajtható";
inline constexpr char16_t SUploadServerError[] = u"belső szerverhiba";
inline constexpr char16_t SUploadNotPDF[] = u"nem PDF dokumentum";
inline constexpr char16_t SPDFSaveTitle[] = u"Generált dokumentum mentése...";
inline constexpr char16_t SPDFSaveFilter[] = u"PDF dokumentum|*.pdf";

// Only an answer that starts so is a PDF; anything else (an error page sent
// with 200) is a failed upload.
inline constexpr char PDFSignature[] = "%PDF-";

class TfrmUploadWait : public QDialog
{
public:
    explicit TfrmUploadWait(QWidget *Parent = nullptr);
    // Stops and joins a worker that still runs, then frees it with its answer.
    ~TfrmUploadWait() override;

    // Posts the text to the portal and waits; true when the portal answered
    // with a PDF. A failure is shown here.
    bool UploadLODocument(const QString &DocumentText);

    // The portal's answer (valid after UploadLODocument).
    const QByteArray &ResponseBytes() const;
    int ReturnValue() const { return FReturnValue; }
    THTTPSThread *Worker() const { return FHTTPSThread.get(); }

    QLabel *lblUploadInProgress = nullptr;

protected:
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void WMStartThread();
    void WMThreadDone(int ReturnValue);
    QString GetUploadErrorText() const;
    QString GetUploadResponseText() const;

    std::unique_ptr<THTTPSThread> FHTTPSThread;
    int FReturnValue = 0;
    bool FStarted = false;
    bool FDone = false;
};

// The reason shown for a request that got no answer: the failure in Hungarian,
// then the transport's own text after "Részletek: ".
QString UploadTransportReason(vk::HttpFailure Failure, const QString &Detail);

// The saved file's text (UTF-8, trimmed); empty after showing that it could
// not be read.
QString ReadLODocumentText(const QString &FileName);

// The whole operation for the saved founding document FileName: upload, then
// the save dialog (proposing the document's name with ".pdf" in its folder),
// asked again after a failed write until the PDF is saved or the dialog is
// cancelled.
void GenerateLODocumentPDF(const QString &FileName, QWidget *Parent = nullptr);

// The portal's endpoint as stored in the program: the full URL in standard
// Base64. Set only by code (tests point it at a local stand-in); an empty
// value restores the built-in one.
QString LODocumentPDFEndpoint();
void SetLODocumentPDFEndpoint(const QString &Base64URL);

// Registers the official PDF with the export commands: for a founding
// document of any form, the saved file of the open document.
void RegisterLODocumentPDFExport();
