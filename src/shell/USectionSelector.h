#pragma once

// The choice of register sections for a company extract, and the whole
// exchange with the online service: number, section list, choice, price
// offer, acceptance, extract.

#include <QByteArray>
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

inline constexpr char16_t SSectionSelectorCaption[] = u" - Rovatok kiválasztása";
inline constexpr char16_t SCompanyNamePrefix[] = u"Cégnév: ";
inline constexpr char16_t SSectionListLoadFault[] =
    u"Rovatlista-betöltési hiba. Kérjük, jelezze az Ügyfélszolgálaton!";
inline constexpr char16_t SSelectAll[] = u"Az összeset kijelöli";
inline constexpr char16_t SDeselectAll[] = u"Összes kijelölés megszüntetése";
inline constexpr char16_t SAskPriceOfferHint[] = u"Árajánlat kérése";

class TfrmSectionSelector : public QDialog
{
public:
    explicit TfrmSectionSelector(QWidget *Parent = nullptr);

    // Fills the list from the section-list reply; false when it cannot.
    bool LoadFromXMLStream(const QByteArray &XMLStream);
    // The checked sections, "rovat[]=" and the encoded identifier each, joined by "&".
    QByteArray Result() const { return FResult; }

    void SelectAll();
    void DeselectAll();
    // What the window does when idle: the OK command and the result follow the ticks.
    void UpdateSelection();

    QLabel *LblCompanyName = nullptr;
    QListWidget *CheckListBox1 = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCancel = nullptr;
    QPushButton *BtnSelectAll = nullptr;
    QPushButton *BtnDeselectAll = nullptr;
    // One value per row: empty for header rows.
    QList<QByteArray> FValuesList;

private:
    void SetAllEnabledRows(bool Checked);
    QByteArray FResult;
};

// The three bodies of the exchange; values are percent-encoded.
QByteArray BuildBasePostData(const QString &CompanyNumber, const QString &LawyerName, const QString &KASZ);
QByteArray BuildPriceOfferPostData(const QByteArray &Base, const QByteArray &Sections);
QByteArray BuildExtractPostData(const QByteArray &Base, const QByteArray &Sections, const QString &CommID);

// Runs the whole exchange; true only when the extract was written into Stream.
bool RequestCompanyExtract(QByteArray &Stream, const QString &LawyerName, const QString &KASZ,
                           QWidget *Parent = nullptr);
