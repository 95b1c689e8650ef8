#pragma once

// The wait window of one online request: a small modal window without close
// button that runs the request on its HTTPS worker, then the three requests of
// the company-extract service with their reply checks.

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <memory>

class THTTPSThread;

inline constexpr char16_t SDownloadInProgress[] = u"Letöltés folyamatban...";
inline constexpr char16_t SSectionListFault[] = u"Rovatlista hiba. Kérjük, jelezze az Ügyfélszolgálaton!";
inline constexpr char16_t SPriceOfferFault[] = u"Árajánlat hiba. Kérjük, jelezze az Ügyfélszolgálaton!";
inline constexpr char16_t SExtractFault[] = u"Kiadmány hiba. Kérjük, jelezze az Ügyfélszolgálaton!";
inline constexpr char16_t SOnlinePathPrefix[] = u"/vendrik/";
inline constexpr char16_t SScriptSectionList[] = u"getRovat.php";
inline constexpr char16_t SScriptPriceOffer[] = u"getArajanlat.php";
inline constexpr char16_t SScriptExtract[] = u"getextract.php";

class TfrmDownloadWait : public QDialog
{
public:
    explicit TfrmDownloadWait(QWidget *Parent = nullptr);
    ~TfrmDownloadWait() override;

    // Each runs its request behind the window, checks the reply and shows the
    // error itself; true with the data handed on.
    bool DownloadSectionList(QByteArray &SectionsStream, const QByteArray &PostData);
    bool DownloadPriceOffer(QString &CommID, QString &BalanceInfo, const QByteArray &PostData);
    bool DownloadFirmDataToStream(QByteArray &Stream, const QByteArray &PostData);

    THTTPSThread *Worker() const { return FWorker.get(); }

protected:
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    // Shows the window modally until the worker ends; false when the request failed.
    bool RunRequest(const char16_t *Script, const QByteArray &PostData);

    std::unique_ptr<THTTPSThread> FWorker;
    bool FStarted = false;
    bool FDone = false;
};

// One window and worker per request.
bool GetSectionList(QByteArray &SectionsStream, const QByteArray &PostData, QWidget *Parent = nullptr);
bool GetPriceOffer(QString &CommID, QString &BalanceInfo, const QByteArray &PostData, QWidget *Parent = nullptr);
bool GetFirmData(QByteArray &Stream, const QByteArray &PostData, QWidget *Parent = nullptr);
