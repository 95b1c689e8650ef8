// The online company-extract exchange against a fake service on 127.0.0.1.

#include "NetworkTestSupport.h"
#include "ShellTestSupport.h"

#include "framework/model/UsrMessages.h"
#include "shell/CszRequest.h"
#include "shell/DownloadWait.h"
#include "shell/UPercentEncoding.h"
#include "shell/USectionSelector.h"
#include "shell/UVKHost.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace shelltest;

namespace {

// Gives seven rows in the selector: header 0, sections 1, 2, 5 and 7 in rows 1 to 4, header 5, and
// the last section in row 6. The identifier with a space and an accented letter makes the encoding
// of identifiers visible in the request body.
const std::string CSectionList = R"(<?xml version="1.0" encoding="UTF-8"?>
<Valasz>
  <Alapadatok><Cegnev>Példa Kft.</Cegnev></Alapadatok>
  <RovatCsoport>
    <CsoportNev>Általános adatok</CsoportNev>
    <Rovat><RovatId>1</RovatId><RovatNev>Cégforma</RovatNev></Rovat>
    <Rovat><RovatId>2</RovatId><RovatNev>Cégnév</RovatNev></Rovat>
    <Rovat><RovatId>5</RovatId><RovatNev>Székhely</RovatNev></Rovat>
    <Rovat><RovatId>7</RovatId><RovatNev>Telephely</RovatNev></Rovat>
  </RovatCsoport>
  <RovatCsoport>
    <CsoportNev>Egyéb</CsoportNev>
    <Rovat><RovatId>ő 9</RovatId><RovatNev>Különleges</RovatNev></Rovat>
  </RovatCsoport>
</Valasz>)";

// The blanks around the identifier are deliberate input: the purchase request is expected to carry
// AB-12 without them. The offer text comes back as the beginning of the question to the user.
const std::string COffer = "<Valasz><Azonosito>  AB-12 </Azonosito><Arajanlat>Ára: 1200 Ft</Arajanlat></Valasz>";
// Holds accented element names as UTF-8 bytes and CR LF line ends, so any re-encoding or line end
// conversion on the way would show up in the comparison with the received stream.
const std::string CExtract = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<C\xC3\xA9gjegyz\xC3\xA9k>"
                             "<Kiadm\xC3\xA1ny sz=\"1\"/></C\xC3\xA9gjegyz\xC3\xA9k>\r\n";

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// Plays both ends of the exchange: the service answers the three requests with prepared replies,
// and the script answers the dialogs opened in between. Cases vary a single reply or OnSelector
// and leave the rest at its defaults.
class OnlineExtractTest : public ShellTest
{
protected:
    // The base set-up runs first. The host file has to be written before the remembered host name
    // is dropped, because the name is read once and then kept; a name kept from earlier would send
    // the requests elsewhere.
    void SetUp() override
    {
        ShellTest::SetUp();
        WriteFile(ExeDir() + QStringLiteral(".VK_HOSTNAME"), Service.fake.host().toLatin1());
        ForgetServerHostName();
        Service.Set("getRovat.php", {200, CSectionList});
        Service.Set("getArajanlat.php", {200, COffer});
        Service.Set("getextract.php", {200, CExtract});
    }

    // Runs the wait windows for real, types the number and works the selector
    // through OnSelector (its answer is the selector's result).
    int Dialogs(QDialog &Dialog)
    {
        if (auto *wait = dynamic_cast<TfrmDownloadWait *>(&Dialog))
            return wait->exec();
        if (auto *number = dynamic_cast<TFrmCszRequest *>(&Dialog)) {
            number->Edit1->setText(QStringLiteral("01"));
            number->Edit2->setText(QStringLiteral("09"));
            number->Edit3->setText(QStringLiteral("123456"));
            // Accepts only if the typed number has enabled OK, so a fault in the number check ends
            // the exchange instead of being bypassed by the script.
            return number->BtnOK->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
        }
        if (auto *selector = dynamic_cast<TfrmSectionSelector *>(&Dialog)) {
            // Counted before OnSelector runs, so the callback sees 1 at the first showing.
            ++SelectorShown;
            return OnSelector(*selector);
        }
        // A dialog of any other kind is declined.
        return QDialog::Rejected;
    }

    TrustFakes trust;
    FakeOnlineService Service;
    int SelectorShown = 0;
    // The first showing takes section 7, every later one cancels.
    std::function<int(TfrmSectionSelector &)> OnSelector = [this](TfrmSectionSelector &selector) {
        if (SelectorShown > 1)
            return int(QDialog::Rejected);
        // Row 4 is section 7, the first one in the list that is not ticked from the start.
        selector.CheckListBox1->item(4)->setCheckState(Qt::Checked);
        return int(QDialog::Accepted);
    };
    // Declared last and so destroyed first, before the service, the counter and the callback that
    // its lambda reaches through the fixture.
    ModalScript Script{[this](QDialog &dialog) { return Dialogs(dialog); }};
};

// Letters outside ASCII become one byte each, not their UTF-8 sequences: ő gives %F5 and Ö gives
// %D6. Underscore and tilde are escaped as well, although many encoders leave them alone.
TEST(PercentEncoding, KeepsOnlyLettersDigitsAndAFewMarks)
{
    EXPECT_EQ(PercentEncode(QStringLiteral("Kő Ödön_~ű")), "K%F5%20%D6d%F6n%5F%7E%FB");
    EXPECT_EQ(PercentEncode(QStringLiteral("Az!$'()*,-.09")), "Az!$'()*,-.09");
    // The percent sign itself becomes %25, so text that already looks escaped is not mistaken for
    // an escape by the receiver.
    EXPECT_EQ(PercentEncode(QStringLiteral("a+b/c=d&e?f#g%\"`[]")),
              "a%2Bb%2Fc%3Dd%26e%3Ff%23g%25%22%60%5B%5D");
    // Control characters keep two hex digits, with a leading zero where needed: 0x01 becomes %01.
    EXPECT_EQ(PercentEncode(QString(QChar(0x7F)) + QChar(0x01)), "%7F%01");
}

TEST_F(OnlineExtractTest, WholeExchangeSendsTheBodiesByteForByteAndKeepsTheExtract)
{
    Messages.expect(QStringLiteral("Ára: 1200 Ft") + S(SAskAcceptPriceOffer), vk::Yes);
    // Replaces the default callback, which is enough here because an accepted offer does not bring
    // the selector back.
    OnSelector = [this](TfrmSectionSelector &selector) {
        EXPECT_EQ(selector.LblCompanyName->text(), QStringLiteral("Cégnév: Példa Kft."));
        EXPECT_EQ(selector.CheckListBox1->count(), 7);
        // Sections 1, 2 and 5 are ticked and stay so, also after "deselect all".
        selector.DeselectAll();
        for (int row : {1, 2, 3}) {
            EXPECT_EQ(selector.CheckListBox1->item(row)->checkState(), Qt::Checked);
            EXPECT_FALSE(selector.CheckListBox1->item(row)->flags() & Qt::ItemIsEnabled);
        }
        // The brackets in the field name stay unescaped while the values are encoded, as the last
        // identifier shows below with %F5%209.
        EXPECT_EQ(selector.Result(), "rovat[]=1&rovat[]=2&rovat[]=5");
        selector.SelectAll();
        EXPECT_EQ(selector.Result(), "rovat[]=1&rovat[]=2&rovat[]=5&rovat[]=7&rovat[]=%F5%209");
        // Back to the three fixed sections plus row 4, which is why both later request bodies list
        // 1, 2, 5 and 7.
        selector.DeselectAll();
        selector.CheckListBox1->item(4)->setCheckState(Qt::Checked);
        return int(QDialog::Accepted);
    };
    QByteArray stream;
    ASSERT_TRUE(RequestCompanyExtract(stream, QStringLiteral("Kő Ödön_~ű"), QStringLiteral("12 34")));
    EXPECT_EQ(stream, QByteArray::fromStdString(CExtract));

    // The three number fields 01, 09 and 123456 are joined into cg. Each later request repeats
    // this base, then adds the chosen sections, and the purchase adds the identifier from the
    // offer.
    const std::string base = "cg=0109123456&nev=K%F5%20%D6d%F6n%5F%7E%FB&ka=12%2034";
    EXPECT_EQ(Service.Bodies("getRovat.php"), std::vector<std::string>{base});
    EXPECT_EQ(Service.Bodies("getArajanlat.php"),
              std::vector<std::string>{base + "&rovat[]=1&rovat[]=2&rovat[]=5&rovat[]=7"});
    EXPECT_EQ(Service.Bodies("getextract.php"),
              std::vector<std::string>{base + "&rovat[]=1&rovat[]=2&rovat[]=5&rovat[]=7&azonosito=AB-12"});
}

TEST_F(OnlineExtractTest, WithoutLawyerTheNameAndChamberGoEmpty)
{
    // Answering no leads to a second showing of the selector, which the default callback cancels;
    // that is what makes the whole request return false.
    Messages.expect(QStringLiteral("Ára: 1200 Ft") + S(SAskAcceptPriceOffer), vk::No);
    QByteArray stream;
    EXPECT_FALSE(RequestCompanyExtract(stream, QString(), QString()));
    EXPECT_TRUE(stream.isEmpty());
    EXPECT_EQ(Service.Bodies("getRovat.php"), std::vector<std::string>{"cg=0109123456&nev=&ka="});
    EXPECT_TRUE(Service.Bodies("getextract.php").empty()) << "a declined offer buys nothing";
    EXPECT_EQ(SelectorShown, 2) << "back to the selector after the declined offer";
}

TEST_F(OnlineExtractTest, FailuresShowTheirMessageAndEndOrGoBackToTheSelector)
{
    struct Case
    {
        const char *name;
        const char *script;
        FakeOnlineService::Reply reply;
        QString message;
        int selectorShown; // 0: the exchange ended before the selector
    };
    // The count is 0 when the section list already fails. Later failures give 2: the first showing
    // is accepted, the failure leads back to the selector, and the second showing cancels.
    const Case cases[] = {
        {"section list refused", "getRovat.php", {404, "<Valasz/>"}, S(SShowDatabaseConnectFailed), 0},
        {"section list error", "getRovat.php", {200, "<Valasz><VendrikError>Nincs elég egyenleg.</VendrikError></Valasz>"},
         QStringLiteral("Nincs elég egyenleg."), 0},
        {"section list no XML", "getRovat.php", {200, "nem XML"}, S(SSectionListFault), 0},
        {"section list wrong root", "getRovat.php", {200, "<Más/>"}, S(SSectionListFault), 0},
        {"offer error", "getArajanlat.php", {200, "<Valasz><VendrikError>Ismeretlen cég.</VendrikError></Valasz>"},
         QStringLiteral("Ismeretlen cég."), 2},
        {"offer without identifier", "getArajanlat.php", {200, "<Valasz><Azonosito> </Azonosito></Valasz>"},
         S(SPriceOfferFault), 2},
        {"offer refused", "getArajanlat.php", {500, ""}, S(SShowDatabaseConnectFailed), 2},
        {"extract answered with Valasz", "getextract.php", {200, "<Valasz/>"}, S(SExtractFault), 2},
        {"extract error", "getextract.php", {200, "<Valasz><VendrikError>Hiba.</VendrikError></Valasz>"},
         QStringLiteral("Hiba."), 2},
        {"extract of another kind", "getextract.php", {200, "<Valami/>"}, S(SExtractFault), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Replies stay set on the service from case to case, so the good ones are restored first
        // and only then is the one under test replaced.
        Service.Set("getRovat.php", {200, CSectionList});
        Service.Set("getArajanlat.php", {200, COffer});
        Service.Set("getextract.php", {200, CExtract});
        Service.Set(c.script, c.reply);
        // Without this the default callback would see a count above 1 and cancel at once, so the
        // later requests would not be sent.
        SelectorShown = 0;
        // Only these cases get as far as a valid offer, so only they are asked to accept the price
        // before the failure message.
        if (std::string(c.script) == "getextract.php")
            Messages.expect(QStringLiteral("Ára: 1200 Ft") + S(SAskAcceptPriceOffer), vk::Yes);
        Messages.expect(c.message);
        QByteArray stream;
        EXPECT_FALSE(RequestCompanyExtract(stream, QStringLiteral("Dr. Jogász"), QStringLiteral("1")));
        EXPECT_TRUE(stream.isEmpty());
        EXPECT_EQ(SelectorShown, c.selectorShown);
    }
}

TEST_F(OnlineExtractTest, NumberAndSelectorEnableOkOnlyWhenComplete)
{
    TFrmCszRequest number;
    EXPECT_FALSE(number.BtnOK->isEnabled());
    number.Edit1->setText(QStringLiteral("01"));
    number.Edit2->setText(QStringLiteral("09"));
    // One digit short of the six that the last field needs, so OK has to stay disabled.
    number.Edit3->setText(QStringLiteral("12345"));
    EXPECT_FALSE(number.BtnOK->isEnabled());
    number.Edit3->setText(QStringLiteral("123456"));
    EXPECT_TRUE(number.BtnOK->isEnabled());
    EXPECT_EQ(number.CompanyNumber(), QStringLiteral("0109123456"));

    // Two group names and no section give two header rows. Selecting everything then still leaves
    // nothing to request, so OK stays off, and the absent company name is shown as a dash.
    TfrmSectionSelector headersOnly;
    ASSERT_TRUE(headersOnly.LoadFromXMLStream(
        "<Valasz><RovatCsoport><CsoportNev>A</CsoportNev><CsoportNev>B</CsoportNev></RovatCsoport></Valasz>"));
    headersOnly.SelectAll();
    EXPECT_FALSE(headersOnly.BtnOK->isEnabled());
    EXPECT_EQ(headersOnly.CheckListBox1->count(), 2);
    EXPECT_EQ(headersOnly.LblCompanyName->text(), QStringLiteral("Cégnév: -"));
}

} // namespace
