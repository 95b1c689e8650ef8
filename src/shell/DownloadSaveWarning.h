#pragma once

// The notice before a change request is made from the online service: the
// extract is saved to a file first, then imported.

#include <QDialog>

class QLabel;
class QPushButton;
class TClickableLabel;

inline constexpr char16_t SDownloadSaveWarningText[] =
    u"Figyelem!\nÚj változásbejegyzési kérelemhez a letöltött adatokat először fájlba kell menteni. Ezután "
    u"automatikusan elindul a mentett adatok importálása. Az adatok mentése lehetővé teszi, hogy a letöltést "
    u"követő importálás megszakítható és később ismételten elkezdhető legyen, a \"Fájl\" menü \"Importálás\" "
    u"menüpontjának kiválasztásával.";
inline constexpr char16_t SMoreInfoBefore[] = u"Bővebb információ a ";
inline constexpr char16_t SMoreInfoLink[] = u"felhasználói útmutató";
inline constexpr char16_t SMoreInfoAfter[] = u"ban.";
inline constexpr char16_t SUserGuidePath[] = u"/download/Cegbizonyitvanyletoltes_v5.doc";

class TfrmDownloadSaveWarning : public QDialog
{
public:
    explicit TfrmDownloadSaveWarning(QWidget *Parent = nullptr);

    // Opens the user guide on the web host.
    void LinkClick();

    QLabel *Label1 = nullptr;
    TClickableLabel *LinkLabel = nullptr;
    QPushButton *BtnOK = nullptr;
};
