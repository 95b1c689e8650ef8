#include "courtform/editor/Uvk4DigitalSigningCertificate.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Body = "MIIBszCCAVmgAwIBAgIUQ2VydGlmaWNhdGUrVGVzdD0=\r\nQUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=\r\n";

QByteArray Block(const QByteArray &Begin = "-----BEGIN CERTIFICATE-----", const QByteArray &Inside = Body)
{
    return Begin + "\r\n" + Inside + "-----END CERTIFICATE-----";
}

// Padding before the block brings the file to exactly Size bytes.
QByteArray FileOfSize(qint64 Size)
{
    const QByteArray block = Block() + "\r\n";
    return QByteArray(Size - block.size(), '#') + block;
}

class SigningCertificateTest : public ::testing::Test
{
protected:
    QString Write(const char *Name, const QByteArray &Bytes)
    {
        const QString path = m_Dir.filePath(QString::fromLatin1(Name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return path;
    }
    QTemporaryDir m_Dir;
};

TEST_F(SigningCertificateTest, ReadsOnlyAWholeCertificateBlockOfAcceptableSize)
{
    struct Case { const char *name; QByteArray content; bool accepted; QByteArray pem; };
    const Case cases[] = {
        {"plain block", "subject=x\r\n" + Block() + "\r\ntrailer", true, Block()},
        {"one byte below the limit", FileOfSize(MaxCertificateFileSize - 1), true, Block()},
        {"exactly the limit", FileOfSize(MaxCertificateFileSize), false, {}},
        {"lower-case begin line", Block("-----begin certificate-----"), true, Block("-----begin certificate-----")},
        {"blank line of spaces in the body", Block("-----BEGIN CERTIFICATE-----", Body + "    \r\n" + Body), false, {}},
        {"tab in the body", Block("-----BEGIN CERTIFICATE-----", "QUJD\tREVG\r\n"), false, {}},
        {"end line first", "-----END CERTIFICATE-----\r\n" + Body + "-----BEGIN CERTIFICATE-----", false, {}},
        {"no begin line", Body + "-----END CERTIFICATE-----", false, {}},
        {"another label", "-----BEGIN PRIVATE KEY-----\r\n" + Body + "-----END PRIVATE KEY-----", false, {}},
        {"empty file", "", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString pem = u"previous"_s;
        EXPECT_EQ(ReadCertificateFile(Write(c.name, c.content), pem), c.accepted);
        if (c.accepted)
            EXPECT_EQ(pem.toLatin1(), c.pem);
    }
    QString pem;
    EXPECT_FALSE(ReadCertificateFile(m_Dir.filePath(u"missing.pem"_s), pem));
}

TEST_F(SigningCertificateTest, TheStripeAddsAndRemovesTheCertificateOfTheBoundElement)
{
    struct Case { const char *name; QString initial; };
    const Case cases[] = {{"empty element", u""_s}, {"element holding a certificate", u"-----BEGIN CERTIFICATE-----"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vk::xml::ParseResult parsed =
            vk::xml::Document::parseString(u"<Személy><AláíróTanúsítvány>%1</AláíróTanúsítvány></Személy>"_s.arg(c.initial));
        ASSERT_TRUE(parsed);
        auto document = std::make_unique<TvkDocument>(parsed.document);
        int position = 0;
        IvkXMLHandlerComponent *element =
            document->GetDocumentElementHandler()->AutoChild(u"AláíróTanúsítvány"_s, position, false, {}, {}, false, {});
        TvkDigitalSigningCertificate stripe;
        stripe.SetNodeHandler(element);
        const bool had = !c.initial.isEmpty();
        EXPECT_EQ(stripe.lblState->text(), QString::fromUtf16(had ? SCertificatePresent : SCertificateNone));
        EXPECT_EQ(stripe.btnAdd->isEnabled(), !had);
        EXPECT_EQ(stripe.btnRemove->isEnabled(), had);

        stripe.RemoveButtonClick();
        EXPECT_EQ(element->GetXMLNode().peekText(), QString());
        EXPECT_EQ(stripe.lblState->text(), QString::fromUtf16(SCertificateNone));

        // A file that is no certificate leaves the element as it was.
        stripe.ChooseFile = [&] { return Write("bad.pem", "not a certificate"); };
        {
            vktest::ScriptedPresenter presenter;
            presenter.expect(QString::fromUtf16(SShowNotSigningCertificate));
            stripe.AddButtonClick();
        }
        EXPECT_EQ(element->GetXMLNode().peekText(), QString());
        EXPECT_FALSE(stripe.HasCertificate());

        // The handler hears of the new text (its state and listeners follow it).
        int told = 0;
        const TNotifyEvent listener(&told, [&told](vk::Object *) { ++told; });
        element->SubscribeToOnChange(listener);
        stripe.ChooseFile = [&] { return Write("good.pem", Block()); };
        stripe.AddButtonClick();
        EXPECT_GT(told, 0);
        element->UnsubscribeFromOnChange(listener);
        EXPECT_EQ(element->GetXMLNode().peekText().toLatin1(), Block());
        EXPECT_EQ(stripe.lblState->text(), QString::fromUtf16(SCertificatePresent));
        EXPECT_FALSE(stripe.btnAdd->isEnabled());
        EXPECT_TRUE(stripe.btnRemove->isEnabled());
        stripe.SetNodeHandler(nullptr);
    }
}

} // namespace
