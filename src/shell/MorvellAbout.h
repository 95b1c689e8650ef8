#pragma once

// The about box ("&Névjegy"): the caller sets the version label and shows it.

#include <QDialog>

class QLabel;
class QPushButton;
class TClickableLabel;

// "%s" takes the current year.
inline constexpr char16_t SAboutNotice[] = u"Copyright © %s Morvell Kft. Minden jog fenntartva.";
// "%s" takes the web host name (each placeholder the same name).
inline constexpr char16_t SAboutMoreInfo[] =
    u"További információ a Vendrikről: <a href=\"https://%s\">%s</a>";
inline constexpr char16_t SAboutReportBugs[] =
    u"A hibákat, problémákat, javaslatokat kérjük, hogy a "
    u"<a href=\"https://%s/hibabejelentes\">%s/hibabejelentes</a> oldalon jelezzék.";
inline constexpr char16_t SAboutLicence[] =
    u"A szoftver a <a href=\"licenc\">végfelhasználói licencfeltételek</a>ben szabályozottak szerint használható.";
inline constexpr char16_t SLicenceFile[] = u"licenc.htm";
inline constexpr char16_t SBuildHintPrefix[] = u"Build ";
inline constexpr char16_t SAboutOk[] = u"OK";

class TfrmMorvellAbout : public QDialog
{
public:
    explicit TfrmMorvellAbout(QWidget *AOwner = nullptr);

    TClickableLabel *Label1 = nullptr; // the version; the caller sets its text
    QLabel *Label2 = nullptr;          // the maker's notice
    QLabel *Label3 = nullptr;          // link to the home page
    QLabel *Label5 = nullptr;          // link to the bug report page
    QLabel *Label7 = nullptr;          // link to the licence
    QPushButton *BtnOK = nullptr;

    // The version label's build time, shown on demand.
    const QString &BuildHint() const { return FBuildHint; }
    bool BuildHintShown() const { return FBuildHintShown; }

    void Label1DblClick();
    void Label3LinkClick(const QString &Link);
    void Label5LinkClick(const QString &Link);
    void Label7LinkClick(const QString &Link);

private:
    void FormCreate();
    QString FBuildHint;
    bool FBuildHintShown = false;
};
