#pragma once

// Asks for the company registration number of an extract: three digit boxes
// of 2, 2 and 6 digits, shown with dashes between them.

#include <QDialog>

class QLineEdit;
class QPushButton;

inline constexpr char16_t SCszRequestText[] = u"Kérjük, adja meg a cégjegyzékszámot!";

class TFrmCszRequest : public QDialog
{
public:
    explicit TFrmCszRequest(QWidget *Parent = nullptr);

    // The ten digits without separators.
    QString CompanyNumber() const;

    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCancel = nullptr;

private:
    void EditChange(QLineEdit *Edit);
};
