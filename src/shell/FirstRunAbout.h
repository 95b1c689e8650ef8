#pragma once

// The welcome window shown at start-up until the user unticks its check box.

#include <QDialog>

class QCheckBox;
class QLabel;
class TClickableLabel;

// The maker's notice on the small windows (its wording is the maker's choice).
inline constexpr char16_t SMakerNotice[] = u"© Morvell Kft.";
inline constexpr char16_t SWelcomeGreeting[] = u"Üdvözöljük!";
inline constexpr char16_t SWelcomeShowAgain[] = u"Megjelenjen induláskor";
inline constexpr char16_t SCloseGlyph[] = u"✕";

// Puts a window without a frame at the centre of its owner's window. Qt's own
// placing leaves room for a frame such a window does not have, which moves it
// up and to the left.
void CentreOnOwnerWindow(QWidget *Window);
// Keeps the window centred on its owner's window while it is shown. Under a
// window manager the main window gets its place, size and frame only after it
// appeared, and the windows of the first start come up before that.
void KeepCentredOnOwnerWindow(QWidget *Window);

class TfrmFirstRunAbout : public QDialog
{
public:
    explicit TfrmFirstRunAbout(QWidget *AOwner = nullptr);

    // Read by the shell after the window closed.
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label1 = nullptr;          // title and two-part version
    QLabel *Label2 = nullptr;          // the same followed by the maker's notice
    TClickableLabel *LinkLabel = nullptr;
    TClickableLabel *Image2 = nullptr; // the picture that closes the window

    // Opens the maker's home page.
    void LinkClick();
    void Image2Click();

protected:
    void paintEvent(QPaintEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
};
