#pragma once

// The data-protection notice about the client database, shown at start-up until
// the user unticks its check box. (Only what the start-up needs of it.)

#include <QDialog>

class QCheckBox;
class QLabel;
class TClickableLabel;

inline constexpr char16_t SClientBaseWarningHeading[] = u"Tájékoztatás";
inline constexpr char16_t SClientBaseWarningText1[] =
    u"A Vendrik beépített ügyfél-adatbázissal rendelkezik. Az adatbázis olyan titkosítást tartalmaz, "
    u"melynek célja, hogy tartalmát a Vendriken keresztül lehessen megtekinteni.";
inline constexpr char16_t SClientBaseWarningText2[] =
    u"A védelem azonban nem teljeskörű és nem helyettesít egyéb adatvédelmet. Komolyabb adatvédelmi igény "
    u"esetén a számítógép hozzáférhetőségének korlátozása és a kimentett állományok védelme a Felhasználóra hárul.";
inline constexpr char16_t SClientBaseWarningShowAgain[] = u"Ez az üzenet minden induláskor jelenjen meg";

class TfrmClientBaseWarning : public QDialog
{
public:
    explicit TfrmClientBaseWarning(QWidget *AOwner = nullptr);

    // Read by the shell after the window closed.
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label1 = nullptr;          // title and two-part version
    QLabel *Label2 = nullptr;          // the same followed by the maker's notice
    TClickableLabel *Image1 = nullptr; // the picture that closes the window

protected:
    void paintEvent(QPaintEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
};
