// The request roots, data sheets, general and company-form data: what an empty
// request holds and in which order, how a loaded file is bound or refused, and
// the rules the request elements own (mirrored applicant, registration number,
// capital decrease, conflicting predecessors, the activities' main entry).

#include "CourtFormTestSupport.h"

#include "courtform/model/Uvk4XMLRequests.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace courtformtest;
using vk::xml::Node;

namespace {

// The returned pointer owns the document, so a test that builds one in a loop destroys it before
// the next case starts. FirmTypeID is the internal number of the company form, not the two-digit
// code written into the request: 7 here appears as "09" in the XML.
std::unique_ptr<TvkDocument> NewRequest(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    return std::unique_ptr<TvkDocument>(NewCourtFormRequest(Kind, FirmTypeID));
}

// Takes the first child node of the root without looking at its kind. The inputs in these tests
// therefore put the request directly after the opening root tag; a comment placed before it would
// be returned instead.
Node RequestElement(TvkDocument &Document)
{
    return Document.GetXMLDocument()->documentElement().firstChild();
}

// Goes from the request element to its handler and casts that to T. The cast gives null when T
// does not fit the request, and the callers use the result unchecked, so T has to match the kind
// passed to NewRequest or the element name in the bound text.
template <class T>
T *RequestOf(TvkDocument &Document)
{
    return dynamic_cast<T *>(Document.GetHandler(RequestElement(Document)));
}

// A loaded request from its text; nothing (with the message in Error) when refused.
std::unique_ptr<TvkDocument> Bind(const QString &Xml, QString *Error = nullptr)
{
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(Xml);
    // Text that cannot be parsed is a mistake in the test itself, not a refusal: it is reported as
    // a failure and Error stays untouched, so the two cases cannot be confused.
    if (!parsed) {
        ADD_FAILURE() << "cannot parse: " << parsed.error.toStdString();
        return nullptr;
    }
    auto document = std::make_unique<TvkDocument>(parsed.document);
    // Binding reports a refusal by throwing. RaisedMessage turns that into text, with the marker
    // "<no exception>" when nothing was thrown, so the marker has to be compared before the
    // message is handed on as a refusal.
    const QString message = RaisedMessage([&] { BindCourtFormRequest(document.get()); });
    if (message == QStringLiteral("<no exception>"))
        return document;
    if (Error)
        *Error = message;
    // The refused document is destroyed on return; only the message outlives it.
    return nullptr;
}

// Cégforma is the two-digit code as it stands in the file, such as "09". Both values go into one
// arg call, which replaces the two markers in a single pass, so a "%1" inside Content would stay
// as it is.
QString Registration(const QString &Cégforma, const QString &Content)
{
    return QStringLiteral("<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"%1\">%2</CégbejegyzésiKérelem></Nyomtatvány>")
        .arg(Cégforma, Content);
}

// The "rovat" numbers of the rovats under Group, "*" marking a mandatory one.
QStringList RovatNumbers(TvkDocument &Document, const Node &Group)
{
    // The numbers are collected in document order, so comparing the list checks the sequence of
    // the rovats as well as their presence. A child without a handler is listed without a star.
    QStringList numbers;
    for (Node child = Group.firstChild(); !child.isNull(); child = child.nextSibling()) {
        TvkNodeHandler *handler = Document.GetHandler(child);
        numbers << child.attribute(QStringLiteral("rovat")) + (handler && handler->GetMandatory() ? "*" : "");
    }
    return numbers;
}

TEST(Requests, EmptyKftRegistrationInSchemaOrder)
{
    // A registration of form 7 must show code "09" in three places: the Cégforma attribute, the
    // suffix of the company-form rovats such as "1(09)", and the start of the form's caption.
    auto document = NewRequest(dtRegistration, 7);
    const Node request = RequestElement(*document);
    EXPECT_EQ(request.attribute(QStringLiteral("Cégforma")), QStringLiteral("09"));
    EXPECT_EQ(ChildNames(request), QStringList({"Adatlap", "ÁltalánosAdatok", "CégformátólFüggőAdatok"}));
    const Node adatlap = request.findChild(QStringLiteral("Adatlap"));
    EXPECT_EQ(ChildNames(adatlap),
              QStringList({"KérelmezőAdatai", "KöltségtérítésÖsszeg", "IlletékÖsszeg", "EljárásAdatai", "Mellékletek",
                           "ÁfaNyilatkozat", "JogiKépviselőAdatai"}));
    EXPECT_EQ(ChildNames(adatlap.findChild(QStringLiteral("Mellékletek"))),
              QStringList({"MellékletekSzáma", "Melléklet"}));
    EXPECT_EQ(ChildNames(adatlap.findChild(QStringLiteral("EljárásAdatai"))),
              QStringList({"NévfoglalásiHatározat", "Szerződésminta", "Cégjegyzékszám", "ÁtalakulásNapja",
                           "OnlineEljárás"}));
    // The whole list is compared, so a rovat that is added, moved or changes between mandatory and
    // optional makes this fail. The star belongs to the handler's mandatory flag and is not part
    // of the "rovat" attribute.
    EXPECT_EQ(RovatNumbers(*document, request.findChild(QStringLiteral("ÁltalánosAdatok"))),
              QStringList({"1*", "2*", "3", "4", "5*", "6", "7", "8*", "9", "10", "11*", "13*", "14", "15", "16", "18",
                           "45*", "46", "47", "48", "50", "51", "52", "53", "54", "56", "63"}));
    EXPECT_EQ(RovatNumbers(*document, request.findChild(QStringLiteral("CégformátólFüggőAdatok"))),
              QStringList({"1(09)*", "2(09)", "3(09)", "4(09)"}));
    // The caption is the code, two blanks and the name of the form; the comparison is exact,
    // blanks included.
    EXPECT_EQ(request.findChild(QStringLiteral("ÁltalánosAdatok"))
                  .findChild(QStringLiteral("Cégforma"))
                  .findChild(QStringLiteral("CégformaMegnevezés"))
                  .peekText(),
              QStringLiteral("09  Korlátolt felelősségű társaság"));
}

TEST(Requests, RovatsByKindAndCompanyForm)
{
    struct Case
    {
        const char *name;
        TDocumentType kind;
        TFirmTypeID form;
        QStringList general; // empty: not checked
        // Unlike general, this list is compared in every case: an empty one means that the
        // company-form group must hold no rovat at all.
        QStringList companyForm;
    };
    // Forms 8 and 9 share the suffix "(10)" but not the same rovats: a registration of form 8
    // expects 1(10) and 3(10), one of form 9 expects 4(10) and 5(10). The suffix alone therefore
    // does not tell which form a list belongs to.
    const Case cases[] = {
        {"change of a limited company: nothing mandatory", dtChange, 7,
         {"2", "3", "4", "5", "6", "7", "8", "10", "11", "13", "14", "15", "16", "18", "22", "25", "26", "45", "46",
          "47", "48", "50", "51", "52", "53", "54", "56", "63", "64"},
         {"1(09)", "2(09)", "3(09)", "4(09)"}},
        {"registration of a public company: no 8(10)", dtRegistration, 9, {},
         {"4(10)", "5(10)", "6(10)", "7(10)", "9(10)", "10(10)"}},
        {"change of a public company: 8(10) after 7(10)", dtChange, 9, {},
         {"4(10)", "5(10)", "6(10)", "7(10)", "8(10)", "9(10)", "10(10)"}},
        {"registration of a private company: no 5(10)", dtRegistration, 8, {},
         {"1(10)", "3(10)", "6(10)", "7(10)", "9(10)", "10(10)"}},
        {"registration of a cooperative: nothing", dtRegistration, 2, {}, {}},
        {"registration of a company: its rovats exist only in changes", dtRegistration, 1, {}, {}},
        {"change of a joint venture: 1(08) not mandatory", dtChange, 6, {}, {"1(08)"}},
        {"registration of a limited partnership", dtRegistration, 4, {}, {"1(06)*", "2(06)*"}},
        {"registration of an EEIG: previous seat", dtRegistration, 18, {}, {"1(19)*", "2(19)"}},
        {"change of an EEIG: no previous seat", dtChange, 18, {}, {"1(19)"}},
        {"change of a bailiff office", dtChange, 17, {}, {"1(18)", "2(18)"}},
        {"registration of a bailiff office", dtRegistration, 17, {}, {"2(18)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto document = NewRequest(c.kind, c.form);
        const Node request = RequestElement(*document);
        if (!c.general.isEmpty())
            EXPECT_EQ(RovatNumbers(*document, request.findChild(QStringLiteral("ÁltalánosAdatok"))), c.general);
        // Kind and form decide together. Form 6 in a change expects "1(08)" without a star, while
        // form 4 in a registration expects "1(06)*", and 8(10) appears for form 9 only in the
        // change.
        EXPECT_EQ(RovatNumbers(*document, request.findChild(QStringLiteral("CégformátólFüggőAdatok"))),
                  c.companyForm);
    }
}

TEST(Requests, LoadedFileIsBoundOrRefused)
{
    struct Case
    {
        const char *name;
        QString xml;
        QString refusal; // empty: binds
    };
    // The message names the element that was refused. With two requests under the root it must
    // name the second one, which shows that the first was accepted and the extra one caused the
    // refusal.
    const QString foreign = QStringLiteral("Hibás XML elem: <%1>");
    const Case cases[] = {
        {"data sheet in another order", Registration("09", "<Adatlap><JogiKépviselőAdatai/><KérelmezőAdatai/>"
                                                           "<Mellékletek/></Adatlap>"),
         {}},
        {"element after the legal representative",
         Registration("09", "<Adatlap><JogiKépviselőAdatai/><Idegen/></Adatlap>"), foreign.arg("Idegen")},
        {"rovat of another company form",
         Registration("03", "<CégformátólFüggőAdatok><KftTagokAdatai/></CégformátólFüggőAdatok>"),
         foreign.arg("KftTagokAdatai")},
        {"rovat of a change request in a registration",
         Registration("09", "<ÁltalánosAdatok><Jogutód/></ÁltalánosAdatok>"), foreign.arg("Jogutód")},
        {"second copy of a single element", Registration("09", "<Adatlap/><Adatlap/>"), foreign.arg("Adatlap")},
        {"other element among the attachments",
         Registration("09", "<Adatlap><Mellékletek><Melléklet/><Egyéb/></Mellékletek></Adatlap>"),
         QStringLiteral("Hibás XML elem")},
        {"text inside a structure", Registration("09", "<Adatlap>szöveg</Adatlap>"), QStringLiteral("Hibás XML elem")},
        {"two requests",
         "<Nyomtatvány><NévfoglalásiKérelem/><CégbejegyzésiKérelem Cégforma=\"09\"/></Nyomtatvány>",
         foreign.arg("CégbejegyzésiKérelem")},
        {"no request", "<Nyomtatvány><Valami/></Nyomtatvány>", foreign.arg("Valami")},
        {"another root", "<SzerződésMinta/>", QStringLiteral("A gyökérelem nem \"Nyomtatvány\"")},
        {"comments between attachments are fine",
         Registration("09", "<Adatlap><Mellékletek><Melléklet/><!--x--><Melléklet/></Mellékletek></Adatlap>"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const auto document = Bind(c.xml, &error);
        // For a file that binds, error keeps its initial null value, which compares equal to the
        // empty refusal.
        EXPECT_EQ(error, c.refusal);
        // This also catches input that could not be parsed: Bind then returns null and leaves
        // error empty, so a case expected to bind would still fail here.
        EXPECT_EQ(document != nullptr, c.refusal.isEmpty());
    }
}

// The file puts the legal representative before the applicant and has no other data sheet element.
// After binding, the applicant must come first, followed by KöltségtérítésÖsszeg, which the file
// did not contain: binding reorders what is there and adds what is absent.
TEST(Requests, LoadedDataSheetTakesSchemaOrder)
{
    const auto document = Bind(Registration("09", "<Adatlap><JogiKépviselőAdatai/><KérelmezőAdatai/></Adatlap>"));
    // Stops the test here when the file was refused, because the next line dereferences the
    // document.
    ASSERT_TRUE(document);
    EXPECT_EQ(ChildNames(RequestElement(*document).findChild(QStringLiteral("Adatlap"))).mid(0, 2),
              QStringList({"KérelmezőAdatai", "KöltségtérítésÖsszeg"}));
}

TEST(Requests, DamagedFileIsRefusedWhole)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        // Raw bytes, written to the file unchanged. The plain literals are read up to their first
        // zero byte, so a case containing one would need an explicit length.
        QByteArray content;
    };
    const Case cases[] = {
        {"truncated", "<?xml version=\"1.0\"?><Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"09\"><Adat"},
        {"not XML", "PK\x03\x04 binary"},
        {"foreign element deep inside",
         Registration("09", "<ÁltalánosAdatok><Cégnév><Alrovat><Név>X</Név><Idegen/></Alrovat></Cégnév>"
                            "</ÁltalánosAdatok>")
             .toUtf8()},
        {"empty file", ""},
        {"100,000 attributes on one element",
         [] {
             // The names run from a0 to a99999 and are all different, so the text is not malformed
             // through a repeated attribute; the sheer number is what this case is about.
             QByteArray text = "<?xml version=\"1.0\"?><Nyomtatvány";
             for (int i = 0; i < 100000; ++i)
                 text += " a" + QByteArray::number(i) + "=\"1\"";
             return text + "/>";
         }()},
    };
    // Taken before the first load as the baseline for the list of open documents.
    const int documentsBefore = vkDocumentList().Count();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same file name. Truncating on open keeps bytes of a longer earlier
        // case out of a shorter one, which matters most for the empty file.
        const QString fileName = dir.filePath(QStringLiteral("damaged.xml"));
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        // Closing writes out the buffered bytes; without it the loader could read an incomplete
        // file and refuse it for the wrong reason.
        file.close();
        EXPECT_THROW(LoadCourtFormRequest(fileName), ECourtFormLoad);
        // A load that fails must leave no half-built document in the global list. The count is
        // compared after each case, so the case that leaves one behind is the one reported.
        EXPECT_EQ(vkDocumentList().Count(), documentsBefore);
    }
}

TEST(Requests, NameReservationsFilledUpToFive)
{
    struct Case
    {
        int inFile, want;
    };
    // Five is a minimum, not a limit: none in the file gives five, two are filled up to five, and
    // six stay six without the last being cut off.
    for (const Case c : {Case{0, 5}, Case{2, 5}, Case{6, 6}}) {
        SCOPED_TRACE(c.inFile);
        QString names;
        for (int i = 0; i < c.inFile; ++i)
            names += QStringLiteral("<Névfoglalás><Név>Név %1</Név></Névfoglalás>").arg(i);
        const auto document = Bind(QStringLiteral("<Nyomtatvány><NévfoglalásiKérelem><Névfoglalások>%1"
                                                  "</Névfoglalások></NévfoglalásiKérelem></Nyomtatvány>")
                                       .arg(names));
        ASSERT_TRUE(document);
        // Counts the entries the handler knows, so the ones added while binding have to be
        // registered there too.
        EXPECT_EQ(RequestOf<TNévfoglalásiKérelem>(*document)->Névfoglalások->GetNévfoglalások().size(), c.want);
        EXPECT_EQ(document->GetDocumentType(), dtReservation);
    }
}

// The number stands in two places, and the file deliberately disagrees with itself: the attribute
// says 01-09-123456, the data sheet 99-99-999999. The attribute must win on loading, and a later
// change of it must reach the data sheet as well.
TEST(Requests, ChangeRequestRegistrationNumberFollowsTheAttribute)
{
    const auto document = Bind(QStringLiteral(
        "<Nyomtatvány><VáltozásbejegyzésiKérelem Cégforma=\"09\" cégjegyzékszám=\"01-09-123456\">"
        "<Adatlap><Cégjegyzékszám>99-99-999999</Cégjegyzékszám></Adatlap></VáltozásbejegyzésiKérelem></Nyomtatvány>"));
    ASSERT_TRUE(document);
    auto *request = RequestOf<TVáltozásbejegyzésiKérelem>(*document);
    EXPECT_EQ(TextOf(request->Adatlap->Cégjegyzékszám), QStringLiteral("01-09-123456"));
    request->ACégjegyzékszám->SetXMLNodeText(QStringLiteral("01-09-654321"));
    EXPECT_EQ(TextOf(request->Adatlap->Cégjegyzékszám), QStringLiteral("01-09-654321"));
}

TEST(Requests, ApplicantAndCompanyNameMirrorEachOther)
{
    auto document = NewRequest(dtRegistration, 7);
    auto *request = RequestOf<TCégbejegyzésiKérelem>(*document);
    auto *applicantName = request->Adatlap->KérelmezőAdatai->Név;
    // The applicant's name is paired with the first entry of Rovat_02; the test makes no statement
    // about further entries.
    auto *firstName = dynamic_cast<TAlrovat_02 *>(request->ÁltalánosAdatok->Rovat_02->GetAlrovatok().first());
    int applicantChanges = 0;
    // Subscribed before the first write, so the counter sees that write and anything it sets off.
    applicantName->SubscribeToOnChange(TNotifyEvent(&applicantChanges, [&](vk::Object *) { ++applicantChanges; }));

    // One write on the applicant's side must give exactly one notification there. If the copy in
    // the company name wrote its value back and notified again, the counter would reach 2.
    applicantName->SetXMLNodeText(QStringLiteral("Példa Kft."));
    EXPECT_EQ(TextOf(firstName->Név), QStringLiteral("Példa Kft."));
    EXPECT_EQ(applicantChanges, 1) << "the copy must not echo back";

    firstName->Név->SetXMLNodeText(QStringLiteral("Másik Kft."));
    EXPECT_EQ(TextOf(applicantName), QStringLiteral("Másik Kft."));

    // The seat is copied part by part.
    FillAddress(request->Adatlap->KérelmezőAdatai->Tagoltcím, QString(), QStringLiteral("1011"),
                QStringLiteral("Budapest"));
    // The change is announced on the address as a whole once its parts are filled in; the seat is
    // read only after that.
    request->Adatlap->KérelmezőAdatai->Tagoltcím->ChildNodeChanged();
    auto *seat = dynamic_cast<TAlrovat_05 *>(request->ÁltalánosAdatok->Rovat_05->GetAlrovatok().first());
    TCím copied;
    seat->Cím->GetCím(copied);
    EXPECT_EQ(copied.Irsz, QStringLiteral("1011"));
    EXPECT_EQ(copied.Hely, QStringLiteral("Budapest"));
}

// The flag depends on the wording of the attachment's name, including its case: "leszállításáról"
// inside a sentence counts, "Leszállítás" with a capital does not.
TEST(Requests, CapitalDecreaseAnnouncedByAnAttachment)
{
    struct Case
    {
        const char *name;
        QString attachment;
        bool decrease;
    };
    const Case cases[] = {
        {"resolution on the decrease", "Határozat a törzstőke leszállításáról", true},
        {"capital first letter", "Leszállítás", false},
        {"other attachment", "Aláírási címpéldány", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so a flag raised by the first attachment cannot carry over
        // into the cases that expect none.
        auto document = NewRequest(dtChange, 7);
        auto *request = RequestOf<TVáltozásbejegyzésiKérelem>(*document);
        // A new request already holds one empty attachment, so its element can be looked up and
        // its handler filled in without adding one.
        auto *attachment =
            document->GetHandler(request->Adatlap->Mellékletek->GetXMLNode().findChild(Q(SMelléklet)));
        dynamic_cast<TMellékletNyelv *>(attachment)->Megnevezés->SetXMLNodeText(c.attachment);
        EXPECT_EQ(DocStateOf(request).CapitalDecrease, c.decrease);
    }
}

TEST(Requests, CapitalDecreaseByAmounts)
{
    struct Case
    {
        const char *name;
        QString undated, undatedCurrency, dated, datedCurrency;
        bool decrease;
    };
    const Case cases[] = {
        {"smaller dated amount", "5000000", "HUF", "3000000", "HUF", true},
        {"larger dated amount", "3000000", "HUF", "5000000", "HUF", false},
        {"other currency", "5000000", "HUF", "3000000", "EUR", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto document = NewRequest(dtChange, 7);
        auto *request = RequestOf<TVáltozásbejegyzésiKérelem>(*document);
        TRovat *rovat11 = request->ÁltalánosAdatok->Rovat_11;
        // An empty rovat has one entry; this adds the second, without which at(1) below would be
        // out of range.
        rovat11->ContinueLastAlrovat();
        auto *undated = dynamic_cast<TAlrovat_11 *>(rovat11->GetAlrovatok().at(0));
        auto *dated = dynamic_cast<TAlrovat_11 *>(rovat11->GetAlrovatok().at(1));
        undated->Sorszám->SetXMLNodeText(QStringLiteral("1"));
        dated->Sorszám->SetXMLNodeText(QStringLiteral("2"));
        undated->Összeg->SetXMLNodeText(c.undated);
        undated->Pénznem->SetXMLNodeText(c.undatedCurrency);
        // Only this entry gets a date of change, which is what sets the two amounts apart: the
        // undated one is the basis, the dated one is measured against it.
        dated->VáltozásIdőpontja->SetXMLNodeText(QStringLiteral("2024-05-01"));
        dated->Pénznem->SetXMLNodeText(c.datedCurrency);
        // With 5000000 HUF undated, 3000000 HUF dated is a decrease; the reverse is not, nor is
        // 3000000 EUR, since amounts in different currencies are not compared. The amount is
        // written last, when the currency is already in place.
        dated->Összeg->SetXMLNodeText(c.dated);
        EXPECT_EQ(DocStateOf(request).CapitalDecrease, c.decrease);
        // The dated entry must carry the warning exactly when the request reports a decrease, so
        // the flag and what the user sees cannot drift apart.
        EXPECT_EQ(StateOf(dated).State == vksWarning, c.decrease) << StateOf(dated);
    }
}

TEST(Requests, DomesticAndCrossBorderPredecessorsConflict)
{
    auto document = NewRequest(dtRegistration, 7);
    auto *request = RequestOf<TCégbejegyzésiKérelem>(*document);
    auto *domestic = dynamic_cast<TAlrovat_16 *>(request->ÁltalánosAdatok->Rovat_16->GetAlrovatok().first());
    auto *foreign = dynamic_cast<TAlrovat_63 *>(request->ÁltalánosAdatok->Rovat_63->GetAlrovatok().first());
    domestic->JogelődElnevezése->SetXMLNodeText(QStringLiteral("Elődje Kft."));
    // A domestic predecessor alone is no conflict; it takes a filled-in name on both sides.
    EXPECT_FALSE(DocStateOf(request).PredecessorConflict16);
    foreign->TársaságElnevezése->SetXMLNodeText(QStringLiteral("Foreign Ltd."));
    // The conflict is reported on both rovats, although only the cross-border entry was touched
    // last.
    EXPECT_TRUE(DocStateOf(request).PredecessorConflict16);
    EXPECT_TRUE(DocStateOf(request).PredecessorConflict63);
    // Emptying one side must clear both flags, including the one on the domestic entry, which was
    // not edited.
    foreign->TársaságElnevezése->SetXMLNodeText(QString());
    EXPECT_FALSE(DocStateOf(request).PredecessorConflict16);
    EXPECT_FALSE(DocStateOf(request).PredecessorConflict63);
}

TEST(Requests, ContactsKnowWhetherTheRequestFollowsAContractTemplate)
{
    struct Case
    {
        const char *name;
        QString szerződésminta;
        // Whether an e-mail address is an error while the contract template choice is as loaded;
        // after the choice is switched the opposite is expected.
        bool emailRefused;
    };
    const Case cases[] = {
        {"simplified procedure", "igen", true},
        {"ordinary procedure", "nem", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = Bind(Registration(
            "09", QStringLiteral("<Adatlap><EljárásAdatai><Szerződésminta>%1</Szerződésminta></EljárásAdatai>"
                                 "</Adatlap><ÁltalánosAdatok><ElektronikusElérhetőség><Alrovat>"
                                 "<ElektronikusKézbesítésiCím>iroda@pelda.hu</ElektronikusKézbesítésiCím>"
                                 "<E-mail>iroda@pelda.hu</E-mail></Alrovat></ElektronikusElérhetőség>"
                                 "</ÁltalánosAdatok>")
                      .arg(c.szerződésminta)));
        ASSERT_TRUE(document);
        auto *request = RequestOf<TCégbejegyzésiKérelem>(*document);
        TRovat *rovat45 = request->ÁltalánosAdatok->Rovat_45;
        // The loaded entry knows the choice at once, and so does a new one.
        rovat45->ContinueLastAlrovat();
        // Both entries get the same two addresses, so the loaded and the added one are judged on
        // equal content and differ only in how they came to know the choice.
        for (TAlrovat *entry : rovat45->GetAlrovatok()) {
            auto *contact = dynamic_cast<TAlrovat_45 *>(entry);
            contact->ElektronikusKézbesítésiCím->SetXMLNodeText(QStringLiteral("iroda@pelda.hu"));
            contact->EMail->SetXMLNodeText(QStringLiteral("iroda@pelda.hu"));
            EXPECT_EQ(StateOf(entry) == Error(SEmailEgyszerűsített), c.emailRefused) << StateOf(entry);
        }
        // Changing the choice tells every entry.
        request->Adatlap->EljárásAdatai->Szerződésminta->SetXMLNodeText(c.emailRefused ? "nem" : "igen");
        // The entries are not written again here. Their state must turn around through the changed
        // choice alone: "igen" to "nem" removes the error, "nem" to "igen" brings it.
        for (TAlrovat *entry : rovat45->GetAlrovatok())
            EXPECT_EQ(StateOf(entry) == Error(SEmailEgyszerűsített), !c.emailRefused) << StateOf(entry);
    }
}

TEST(Requests, MainActivityBeforeTheOtherActivities)
{
    auto document = NewRequest(dtRegistration, 7);
    auto *request = RequestOf<TCégbejegyzésiKérelem>(*document);
    TRovat_09 *rovat9 = request->ÁltalánosAdatok->Rovat_09;
    rovat9->ContinueLastAlrovat();
    // The main activity has an element name of its own, Alrovat1, and stays in front when an
    // ordinary entry is added.
    EXPECT_EQ(ChildNames(rovat9->GetXMLNode()), QStringList({"Alrovat1", "Alrovat", "Alrovat"}));
    EXPECT_EQ(TextOf(rovat9->Alrovat1->Főtevékenység), QStringLiteral("igen"));
    EXPECT_EQ(TextOf(rovat9->Alrovat1->Sorszám), QStringLiteral("1"));
    // GetAlrovatok leaves out the main activity, while the numbering includes it. Index 0
    // therefore carries number 2 and index 1 number 3.
    EXPECT_EQ(TextOf(rovat9->GetAlrovatok().at(0)->Sorszám), QStringLiteral("2"));
    EXPECT_EQ(TextOf(rovat9->GetAlrovatok().at(1)->Sorszám), QStringLiteral("3"));

    struct Case
    {
        const char *name;
        QString code, text;
        // Number of different filled-in activities, without the record of the empty entry.
        int want;
    };
    const Case cases[] = {
        {"same activity, blanks aside", " 6210 ", "Számítógépes programozás ", 1},
        {"another activity", "6220", "Információtechnológiai szaktanácsadás", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The rovat is shared by both cases, so the main activity and the first other entry are
        // written afresh each time, while the second other entry stays empty throughout.
        rovat9->Alrovat1->TEÁOR25->SetXMLNodeText(QStringLiteral("6210"));
        rovat9->Alrovat1->TevékenységiKörMegnevezés->SetXMLNodeText(QStringLiteral("Számítógépes programozás"));
        auto *other = dynamic_cast<TAlrovat_09 *>(rovat9->GetAlrovatok().at(0));
        other->TEÁOR25->SetXMLNodeText(c.code);
        other->TevékenységiKörMegnevezés->SetXMLNodeText(c.text);
        TTevékenységiKörList list;
        rovat9->AddToTevékenységiKörList(list);
        // The empty third entry adds its empty record once.
        EXPECT_EQ(list.size(), c.want + 1);
        // The same list is passed again to show that records are compared with what it already
        // holds, the empty one included, and not just with each other within one call.
        rovat9->AddToTevékenységiKörList(list);
        EXPECT_EQ(list.size(), c.want + 1) << "a list that holds the records gets nothing";
    }
}

} // namespace
