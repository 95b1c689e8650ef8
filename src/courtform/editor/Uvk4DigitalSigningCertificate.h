#pragma once

// The signing-certificate stripe: attaches the text of a PEM certificate file
// to a person's "AláíróTanúsítvány" element, or removes it.

#include "framework/widgets/Uvk4Stripe.h"

#include <functional>

class QLabel;
class QToolButton;

inline constexpr char16_t SCertificateCaption[] = u"Aláíró tanúsítvány:";
inline constexpr char16_t SCertificateNone[] = u"nincs";
inline constexpr char16_t SCertificatePresent[] = u"a nyomtatvány elektronikus aláíró tanúsítványt tartalmaz";
inline constexpr char16_t SCertificateDialogTitle[] = u"Tanúsítvány hozzáadása";
inline constexpr char16_t SCertificateDialogFilter[] = u"Tanúsítványok (*.CER;*.CRT;*.PEM)|*.cer;*.crt;*.pem";
inline constexpr char SCertificateBeginLine[] = "-----BEGIN CERTIFICATE-----";
inline constexpr char SCertificateEndLine[] = "-----END CERTIFICATE-----";
// A certificate file must be smaller than this.
inline constexpr qint64 MaxCertificateFileSize = 1024 * 1024;

// The PEM block of a certificate file, from the start of its begin line through
// the end of its end line, with the file's own case and line breaks. False when
// the file is missing, empty or too large, has no block (the lines are found in
// any case), has the end line first, or has anything but Base64 characters and
// line breaks in the body.
bool ReadCertificateFile(const QString &FileName, QString &Pem);

class TvkDigitalSigningCertificate : public TvkStripe
{
    VK_STRIPE_CLASS(TvkDigitalSigningCertificate)
public:
    explicit TvkDigitalSigningCertificate(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void ShowCertificateState(bool HasCertificate);
    bool HasCertificate() const { return FHasCertificate; }

    // The add and remove buttons' clicks.
    void AddButtonClick();
    void RemoveButtonClick();

    // The file dialog; tests put their own chooser here. An empty name cancels.
    std::function<QString()> ChooseFile;

    QLabel *lblCaption = nullptr;
    QLabel *lblState = nullptr;
    QToolButton *btnAdd = nullptr;
    QToolButton *btnRemove = nullptr;

private:
    vk::xml::Node BoundElement() const;
    bool FHasCertificate = false;
};
