/*
 * Fills RTF templates from the founding document of a Kft or a one-member Kft: members lists,
 * founding minutes or decision, apport and deposit declarations, and warrants. A generator loads
 * its template, reads the signing person from the handler tree, stamps the text and then replaces
 * tag after tag in the string it returns. TCommon serves the tags both forms share, while smaller
 * helpers build rows and list blocks before these go into the paper. The functions at the end list
 * the persons a caller can choose from, paired with the handler that the generators take. Handlers
 * are borrowed, never owned.
 */
#include "rtf/URTFGeneratorLO.h"

#include "rtf/RtfNeighbours.h"
#include "rtf/UDateExtractor.h"
#include "rtf/URTFReplacer.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

#include "framework/model/AnsiCodec.h"
#include "platform/Resources.h"

#include <QDate>

using namespace Uvk4LOXML;

namespace {

const QString SCrLf = QStringLiteral("\r\n");
const QString SDotLine = QString(126, u'.');
// Holds the place of the punctuation after the latest apport item, because whether ";" or "."
// belongs there is known only once the next item comes or the list ends.
const QString SApportMarker = QStringLiteral("<LastPunctuationCharacter>");

// A null handler counts as unchanged, so callers can test an optional element without a null check
// of their own.
bool changed(TvkNodeHandler *handler)
{
    return handler && handler->Changed();
}

// A missing handler and a handler without a node both read as empty text, which lets the
// generators pass optional elements straight in.
QString text(TvkNodeHandler *handler)
{
    if (!handler)
        return {};
    const vk::xml::Node node = handler->GetXMLNode();
    return node.isNull() ? QString() : node.peekText();
}

// A handler as the RTF blocks read it.
class TNodeView final : public IRtfNodeHandler
{
public:
    explicit TNodeView(TvkNodeHandler *handler) : m_handler(handler) {}
    bool Changed() const override { return changed(m_handler); }
    vk::xml::Node GetXMLNode() const override { return m_handler ? m_handler->GetXMLNode() : vk::xml::Node(); }

private:
    // Borrowed and possibly null; a null handler reads as unchanged, with a null node.
    TvkNodeHandler *m_handler;
};

// Presents a money element to the shared RTF formatters through their own interface. The parts are
// wrapped at construction, so the getters can return references, and these are valid only as long
// as the view lives.
class TMoneyView final : public IRtfMoneyType
{
public:
    // A null amount is accepted: the view itself and its three parts then wrap null, and read as
    // unchanged and without nodes.
    explicit TMoneyView(TMoneyType *money)
        : m_self(money), m_számmal(money ? money->Számmal : nullptr), m_betűvel(money ? money->Betűvel : nullptr),
          m_pénznem(money ? money->Pénznem : nullptr)
    {
    }
    bool Changed() const override { return m_self.Changed(); }
    vk::xml::Node GetXMLNode() const override { return m_self.GetXMLNode(); }
    const IRtfNodeHandler &Számmal() const override { return m_számmal; }
    const IRtfNodeHandler &Betűvel() const override { return m_betűvel; }
    const IRtfNodeHandler &Pénznem() const override { return m_pénznem; }

private:
    TNodeView m_self, m_számmal, m_betűvel, m_pénznem;
};

QString currencySymbol(TMoneyType *money)
{
    // The view is a temporary that lives until the call returns, which is enough because the
    // result is a string of its own.
    return FormatRtfCurrencySymbol(TMoneyView(money));
}

QString currencyName(TMoneyType *money)
{
    return FormatRtfCurrencyName(TMoneyView(money));
}

QString number(TMoneyType *money)
{
    // A missing amount reaches the formatter as empty text, the same as an amount that has no
    // figure in it.
    return FormatRtfNumber(text(money ? money->Számmal : nullptr));
}

// Gives the address as one line through the framework's address service. ReadLOAddress below takes
// the same element apart instead, for the tags that need single parts.
QString addressText(TTagoltCím *address)
{
    if (!address || !address->TagoltCím)
        return {};
    const vk::xml::Node node = address->TagoltCím->GetXMLNode();
    return node.isNull() ? QString() : RtfFrameworkServices().AddressToText(node);
}

// The member-name rule: the natural person's name when filled, else the firm's.
QString personName(TSzemély *person)
{
    if (!person)
        return {};
    // Having the handler is not enough, its name must have been filled; otherwise the firm is
    // tried. Empty text means neither is named, and the blocks of names and signatures skip such a
    // person.
    if (person->TermészetesSzemély && changed(person->TermészetesSzemély->Név))
        return text(person->TermészetesSzemély->Név);
    if (person->Cégmutató && changed(person->Cégmutató->Elnevezés))
        return text(person->Cégmutató->Elnevezés);
    return {};
}

// Turns an untyped sequence into a list of typed handlers. A missing sequence gives an empty list,
// but an element of another type throws, so that a paper is not made with an entry silently left
// out. The pointers still belong to the sequence.
template <typename T>
QList<T *> items(const std::unique_ptr<TLOSequence> &sequence)
{
    QList<T *> out;
    if (!sequence)
        return out;
    for (TLOParentedNodeHandler *item : sequence->List()) {
        T *typed = dynamic_cast<T *>(item);
        if (!typed)
            throw vk::Exception(QStringLiteral("Belső hiba: váratlan elem a(z) \"%1\" listában.").arg(sequence->GetNodeName()));
        out.append(typed);
    }
    return out;
}

// Accepts a null contract or one without a members section and gives an empty list, so loops over
// the members need no checks before them.
QList<TKFTTag *> kftMembers(TKftTársaságiSzerződés *kft)
{
    return kft && kft->Tagok ? items<TKFTTag>(kft->Tagok->Tag) : QList<TKFTTag *>();
}

QList<TKFTÜgyvezető *> managingDirectorsOf(TKFTÜgyvezetés *management)
{
    return management ? items<TKFTÜgyvezető>(management->Ügyvezető) : QList<TKFTÜgyvezető *>();
}

// The common values every paper of a Kft or a one-member Kft fills.
template <typename Form>
struct TCommon
{
    // Must not be null, and its ÁltalánosAdatok and TevékenységiKörök must exist, as they are read
    // unchecked. TörzsTőke and Kelt may be missing: their tags are then filled from empty values,
    // and the date falls back to today.
    Form *form;

    void name(QString &rtf) const { ReplaceTag(rtf, RtfTag_CégTeljesNeve, text(form->ÁltalánosAdatok->Cégnév)); }
    void shortName(QString &rtf) const
    {
        ReplaceTag(rtf, RtfTag_CégRövidNeve, text(form->ÁltalánosAdatok->CégRövidNeve));
    }
    void seat(QString &rtf) const { ReplaceTag(rtf, RtfTag_CégSzékhelye, addressText(form->ÁltalánosAdatok->Székhely)); }
    void mainActivity(QString &rtf) const
    {
        ReplaceTag(rtf, RtfTag_CégFőTevékenységiKöre, text(form->TevékenységiKörök->Főtevékenység));
    }
    // Null when the capital section is missing; the four capital tags pass that on to helpers that
    // accept null.
    TMoneyType *capital() const { return form->TörzsTőke ? form->TörzsTőke->Összeg : nullptr; }
    void capitalAmount(QString &rtf) const { ReplaceTag(rtf, RtfTag_TársaságVagyona, number(capital())); }
    void capitalCurrency(QString &rtf) const
    {
        ReplaceTag(rtf, RtfTag_TársaságVagyonaPénznem, currencySymbol(capital()));
    }
    void capitalWords(QString &rtf) const
    {
        ReplaceTag(rtf, RtfTag_TársaságVagyonaBetűvel, text(capital() ? capital()->Betűvel : nullptr));
    }
    void capitalCurrencyName(QString &rtf) const
    {
        ReplaceTag(rtf, RtfTag_TársaságVagyonaPénznemMagyar, currencyName(capital()));
    }
    void place(QString &rtf) const { ReplaceTag(rtf, RtfTag_CégSzékhelyeHely, text(form->Kelt ? form->Kelt->Hely : nullptr)); }
    void date(QString &rtf) const
    {
        // The stored date is free text, so it goes through the extractor instead of being copied.
        // The paper thus bears a date in the common form even when the text holds none.
        ReplaceTag(rtf, RtfTag_AlapítóOkiratKelte, FormatLOSigningDate(text(form->Kelt ? form->Kelt->Dátum : nullptr)));
    }
    void activities(QString &rtf) const
    {
        QString block;
        // Asking for the base type lets the list keep its general handlers, since only their text
        // is needed here. Unfilled entries are left out, and the text is escaped before the
        // paragraph break is added, as the break must stay an RTF command.
        for (TLOParentedNodeHandler *item : items<TLOParentedNodeHandler>(form->TevékenységiKörök->TovábbiTevékenység))
            if (changed(item))
                block += RtfEscape(text(item)) + RtfParagraphBreak + SCrLf;
        ReplaceTag(rtf, RtfTag_CégTevékenységiKöreinekListája, block);
    }
};

QString stamped(const QString &rtf)
{
    return StampRtfGenerator(rtf, RtfFileVersion());
}

// --- members lists

// The name, address and mother's-name tags of a row; a member without data
// gets dotted places to fill in by hand.
void replaceRowPerson(QString &row, TSzemély *person)
{
    QString name, address;
    // The natural person goes before the firm. Name and address come from the same branch, so a
    // row cannot mix one's name with the other's address.
    if (person && changed(person->TermészetesSzemély)) {
        name = TextToRtf(text(person->TermészetesSzemély->Név));
        address = TextToRtf(addressText(person->TermészetesSzemély->Lakcím));
    } else if (person && changed(person->Cégmutató)) {
        name = TextToRtf(text(person->Cégmutató->Elnevezés));
        address = TextToRtf(addressText(person->Cégmutató->Székhely));
    } else {
        name = address = TextToRtf(RtfEmptyMothersName);
    }
    ReplaceTag(row, RtfTag_TagNeve, name);
    ReplaceTag(row, RtfTag_TagLakcíme, address);
    // The mother's name is dotted for known persons too, as this row does not read it from the
    // data.
    ReplaceTag(row, RtfTag_TagAnyjaNeve, TextToRtf(RtfEmptyMothersName));
}

// A template because a member's and a founder's contribution are reached through different
// handlers; all it needs is an Összeg field. A missing contribution passes a null amount on.
template <typename Contribution>
void replaceRowContribution(QString &row, Contribution *contribution)
{
    TMoneyType *amount = contribution ? contribution->Összeg : nullptr;
    ReplaceTag(row, RtfTag_TagTörzsbetétje, TextToRtf(number(amount)));
    ReplaceTag(row, RtfTag_TagTörzsbetétjePénznem, currencySymbol(amount));
}

// Builds one filled copy of the row template for each member and joins the copies. The contract
// must not be null, but a missing members section gives an empty block.
QString kftMemberRows(TKftTársaságiSzerződés *kft)
{
    QString block;
    int position = 0;
    if (!kft->Tagok || !kft->Tagok->Tag)
        return block;
    for (TLOParentedNodeHandler *item : kft->Tagok->Tag->List()) {
        // Counted before the type check, so the number is the place in the stored list: if the
        // second of three entries were not a member, the rows would be numbered 1 and 3.
        ++position;
        auto *member = dynamic_cast<TKFTTag *>(item);
        // Unlike items, which throws, this loop passes over an entry of another type.
        if (!member)
            continue;
        QString row = LoadRtfTemplate(QStringLiteral("09TAGJEGYZEKTAG"));
        replaceRowPerson(row, member->SzemélyAdatok);
        replaceRowContribution(row, member->TörzsBetét);
        ReplaceTag(row, RtfTag_SzavazatMegosztásaArány,
                   TextToRtf(FormatRtfNumber(text(member->Üzletrész ? member->Üzletrész->ÜzletrészMértéke : nullptr))));
        ReplaceTag(row, RtfTag_SzavazatMegosztásaSzavazatSzám,
                   TextToRtf(FormatRtfNumber(text(member->Szavazat ? member->Szavazat->SzavazatSzám : nullptr))));
        ReplaceTag(row, RtfTag_Sorszám, QString::number(position));
        block += row;
    }
    return block;
}

// A flag that is missing counts as not set, so the paper states the negative wording when the data
// says nothing.
QString chosen(TLOXMLBoolean *flag, const QString &whenTrue, const QString &otherwise)
{
    return TextToRtf(flag && flag->IsTrue() ? whenTrue : otherwise);
}

// Fills the fragment with the supplementary payment rules, which the members list then takes in as
// the value of one tag. A null payment is treated like one with nothing filled.
QString supplementaryPayment(TPótbefizetés *payment)
{
    QString rtf = LoadRtfTemplate(QStringLiteral("09TJPBFKFTA"));
    TMoneyType *most = payment ? payment->LegmagasabbÖsszeg : nullptr;
    TLOGyakoriság *frequency = payment ? payment->Gyakoriság : nullptr;
    // Either the highest amount or the frequency is enough to show that such a payment was agreed.
    const bool ordered = changed(most) || changed(frequency);
    if (!ordered) {
        // Without a supplementary payment 4.1 says none may be ordered, and the
        // amount, frequency and rule of 4.2 to 4.4 would contradict it. The
        // paper's own paragraph break closes 4.1, as it closes 4.4 otherwise.
        const qsizetype tag = rtf.indexOf(RtfTag_VeszteségFedezetÉrték.Stored);
        // The search starts at the tag, so breaks before it are ignored. The cut has to come
        // before the replacement, because the tag marks the place; without the tag or a break
        // after it the fragment stays whole.
        const qsizetype end = tag < 0 ? -1 : rtf.indexOf(QStringLiteral("\\par"), tag);
        if (end >= 0)
            rtf.truncate(end);
        ReplaceTag(rtf, RtfTag_VeszteségFedezetÉrték, TextToRtf(QStringLiteral("pótbefizetést nem írhat elő.")));
        return rtf;
    }
    ReplaceTag(rtf, RtfTag_VeszteségFedezetÉrték, TextToRtf(QStringLiteral("pótbefizetést előírhat.")));
    ReplaceTag(rtf, RtfTag_Összeg, TextToRtf(number(most)));
    ReplaceTag(rtf, RtfTag_TagPénznem, currencySymbol(most));
    // The once-a-year choice wins over a stored count. Otherwise the count goes into the sentence:
    // "2" gives "üzleti évenként 2 alkalommal írható elő", and a missing count leaves its place
    // blank.
    const QString often =
        frequency && changed(frequency->EgyAlkalommal)
            ? QStringLiteral("üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó taggyűlésen írható elő.")
            : QStringLiteral("üzleti évenként ") + text(frequency ? frequency->ÜzletiÉvenként : nullptr)
                  + QStringLiteral(" alkalommal írható elő (pótbefizetés gyakorisága).");
    ReplaceTag(rtf, RtfTag_GyakoriságÉrték, TextToRtf(often));
    return rtf;
}

// --- minutes

QString memberNamesBlock(const QStringList &names)
{
    // The first written name gets one tab and the later ones two. Blank names are skipped without
    // using up the first place: of "", "A" and "B", A gets one tab and B two.
    QString out;
    bool first = true;
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        out += (first ? QStringLiteral("\\tab ") : QStringLiteral("\\tab\\tab ")) + RtfEscape(name) + RtfParagraphBreak;
        first = false;
    }
    return out;
}

// Each named person gets three lines: an empty paragraph, a dotted line to sign on, and the name
// under it. Two names thus give six lines, joined without a line end after the last.
QString signatureLines(const QStringList &names)
{
    QStringList lines;
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        lines << QStringLiteral("\\par") << SDotLine + QStringLiteral("\\par") << RtfEscape(QStringLiteral("Név: ") + name) + QStringLiteral("\\par");
    }
    return lines.join(SCrLf);
}

// --- apport and deposit

template <typename Contribution>
void appendApportItems(QString &block, TSzemély *person, Contribution *contribution)
{
    // The block is shared by all members of the paper, so the punctuation runs on from one
    // member's last item to the next one's first.
    if (!contribution)
        return;
    const QString name = personName(person);
    for (auto *item : items<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás>(contribution->NemPénzbeliVagyoniHozzájárulás)) {
        // An item needs both a description and a figure to be listed, since the sentence states
        // what was given and at what value.
        if (!changed(item->Megnevezés) || !(item->Érték && changed(item->Érték->Számmal)))
            continue;
        // At this point the block holds at most the marker of the previous item, which now turns
        // out not to be the last. With two items the first ends in ";" and the second keeps the
        // marker, until the caller makes it a full stop.
        block.replace(SApportMarker, QStringLiteral(";"));
        // The fixed parts are already RTF, with their accented letters coded, and must not be
        // escaped again; only the values taken from the data go through RtfEscape.
        block += QStringLiteral("{\\pntext\\f1\\'B7\\tab}\\b ") + RtfEscape(name)
                 + QStringLiteral("\\b0  tag rendelkez\\'e9sre bocs\\'e1totta a ") + RtfEscape(text(item->Megnevezés))
                 + QStringLiteral(" megnevez\\'e9s\\'fb nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s\\'e1t ")
                 + RtfEscape(number(item->Érték)) + u' ' + currencySymbol(item->Érték) + QStringLiteral(" \\'e9rt\\'e9kben")
                 + SApportMarker + RtfParagraphBreak;
    }
}

// Every address of the paper, the managing director's above them included, is
// the one-line address text: one person's address reads the same throughout.
void appendAcceptanceLines(QStringList &lines, TSzemély *person)
{
    if (!person)
        return;
    // The firm is tested first here, the reverse of personName. It declares through its
    // representative, whose name and address follow the firm's; without a representative those two
    // stay empty.
    if (changed(person->Cégmutató)) {
        TCégmutató *firm = person->Cégmutató;
        TTermészetesSzemély *agent = firm->KépviseletreJogosult;
        lines << QStringLiteral("\\b ") + RtfEscape(text(firm->Elnevezés)) + QStringLiteral("\\b0  ")
                     + RtfEscape(addressText(firm->Székhely) + QStringLiteral(" szám alatti tag képviseletében ")
                                 + text(agent ? agent->Név : nullptr) + u' '
                                 + addressText(agent ? agent->Lakcím : nullptr) + QStringLiteral(" szám alatti lakos"));
    } else if (changed(person->TermészetesSzemély)) {
        // Only the name stands in bold: "\b0" closes it before the address, and the bold commands
        // are kept outside the escaped text.
        lines << QStringLiteral("\\b ") + RtfEscape(text(person->TermészetesSzemély->Név)) + QStringLiteral("\\b0  ")
                     + TextToRtf(addressText(person->TermészetesSzemély->Lakcím) + QStringLiteral(" szám alatti lakos, tag"));
    } else {
        // Leaving here keeps the acceptance sentence below from standing without a person before
        // it.
        return;
    }
    // Ends the sentence begun in either branch, and its "\par" separates one person's declaration
    // from the next.
    lines << RtfEscape(QStringLiteral(" kijelentem, hogy a fenti eszközöket az ott jelzett értékben elfogadom.")) + QStringLiteral("\\par");
}

// Puts a line end after the last line as well, unlike a join; an empty list gives empty text.
QString joinLines(const QStringList &lines)
{
    QString out;
    for (const QString &line : lines)
        out += line + SCrLf;
    return out;
}

QString apportSignatures(const QList<TSzemély *> &persons, TKFTÜgyvezető *managingDirector)
{
    // The managing director is a person handler too, so the same name rule applies. A member with
    // that name gets no line in this list; the comparison is by text, not by handler.
    const QString md = personName(managingDirector);
    QStringList lines;
    for (TSzemély *person : persons) {
        const QString name = personName(person);
        if (name.isEmpty() || name == md)
            continue;
        lines << QStringLiteral("\\par\\par") << RtfEscape(name) << QStringLiteral("\\par\\par");
    }
    return lines.join(SCrLf);
}

// The part of the apport declaration common to both company forms. The items must arrive as
// finished RTF, with the last marker already replaced, because nothing here resolves it.
template <typename Form>
QString generateApport(Form *form, const QList<TSzemély *> &persons, const QString &items, TKFTÜgyvezető *managingDirector,
                       const TLawyer &lawyer)
{
    QString rtf = LoadRtfTemplate(QStringLiteral("09APPORTNYIL"));
    const TProcurator person = ReadLOManagingDirector(managingDirector);
    rtf = stamped(rtf);
    const TCommon<Form> common{form};
    ReplaceSignatoryTags(person, rtf);
    common.name(rtf);
    ReplaceTag(rtf, RtfTag_BefizetésekListája, items);
    QStringList acceptances;
    // Null entries in persons are allowed: here they add no lines, and in the signature list they
    // have no name and are skipped.
    for (TSzemély *p : persons)
        appendAcceptanceLines(acceptances, p);
    ReplaceTag(rtf, RtfTag_ElfogadásokListája, joinLines(acceptances));
    common.place(rtf);
    common.date(rtf);
    ReplaceTag(rtf, RtfTag_TagokAláírásánakListája, apportSignatures(persons, managingDirector));
    ReplaceLawyerTags(lawyer, rtf);
    return rtf;
}

QString paymentLine(TSzemély *person, TPénzbeliVagyoniBetétBefizetésHelyével *cash)
{
    // Stays empty when the place of payment is missing or is neither of the two kinds, and the
    // sentence then goes on without it.
    QString place;
    if (cash->BefizetésHelye && cash->BefizetésHelye->IsPénzforgalmiSzámla())
        place = QStringLiteral("pénzforgalmi számlájára");
    else if (cash->BefizetésHelye && cash->BefizetésHelye->IsHáziPénztár())
        place = QStringLiteral("házipénztárába");
    // The whole sentence is escaped as one text, while the bullet, the tab and the closing "\par"
    // stay outside as commands. The caller must pass a cash element that is not null.
    return QStringLiteral("\\'b7\\tab ")
           + RtfEscape(personName(person) + QStringLiteral(" tag befizetett a társaság ") + place + u' ' + number(cash->Összeg) + u' '
                       + currencySymbol(cash->Összeg) + QStringLiteral(" azaz ")
                       + text(cash->Összeg ? cash->Összeg->Betűvel : nullptr) + u' ' + currencyName(cash->Összeg)
                       + QStringLiteral(" összeget."))
           + QStringLiteral(" \\par ");
}

// Serves both deposit declarations. A null payments pointer means the paper takes no list, and the
// list tag is not touched; an empty string would instead replace the tag with nothing.
template <typename Form>
QString generateDeposit(const QString &templateName, Form *form, const QString *payments, TKFTÜgyvezető *managingDirector,
                        const TLawyer &lawyer)
{
    QString rtf = LoadRtfTemplate(templateName);
    const TProcurator person = ReadLOManagingDirector(managingDirector);
    rtf = stamped(rtf);
    const TCommon<Form> common{form};
    common.name(rtf);
    ReplaceSignatoryTags(person, rtf);
    if (payments)
        ReplaceTag(rtf, RtfTag_BefizetésekListája, *payments);
    common.place(rtf);
    common.date(rtf);
    ReplaceLawyerTags(lawyer, rtf);
    return rtf;
}

// Fills the warrant for either company form. The signatory is any natural person, not necessarily
// a managing director, which is why it is read with ReadLOPerson directly.
template <typename Form>
QString generateWarrant(Form *form, TTermészetesSzemély *signatory, const TLawyer &lawyer)
{
    QString rtf = LoadRtfTemplate(QStringLiteral("MEGHAT"));
    const TProcurator person = ReadLOPerson(signatory);
    rtf = stamped(rtf);
    const TCommon<Form> common{form};
    common.name(rtf);
    ReplaceSignatoryTags(person, rtf);
    common.place(rtf);
    ReplaceLawyerTags(lawyer, rtf);
    common.date(rtf);
    common.shortName(rtf);
    return rtf;
}

// Adds a choice only when the name is filled, as the name is the text it is shown by. The handler
// is what the choice stands for and may be the person itself or the member or director holding it.
template <typename T>
void addNaturalPerson(QList<TLOPersonChoice<T>> &out, T *handler, TTermészetesSzemély *person)
{
    if (person && changed(person->Név))
        out.append({text(person->Név), handler});
}

} // namespace

QString LoadRtfTemplateBytes(const QString &name)
{
    const auto bytes = vk::resourceBytes(name);
    // A missing resource throws with the template's name in the message, so an empty paper cannot
    // be taken for a template.
    if (!bytes)
        throw EResNotFound(RtfTemplateNotFoundMessage.arg(name));
    // The resource is stored as ANSI bytes and is decoded here, so that the tags can be searched
    // for as ordinary text.
    return vk::fromAnsi(*bytes);
}

// Takes the address apart into the record used by the signatory tags, which needs the parts both
// for the one-line text and for templates that place them separately. A null address gives a
// record with all parts empty.
TAddressRecord ReadLOAddress(TTagoltCím *address)
{
    TAddressRecord r;
    TTCTagoltCím *a = address ? address->TagoltCím : nullptr;
    if (!a)
        return r;
    r.Country = text(a->Ország);
    r.ZipNo = text(a->Irsz);
    r.City = text(a->Hely);
    r.PublicPlaceName = text(a->Terület);
    r.PublicPlaceType = text(a->Jelleg);
    r.HouseNo = text(a->Hsz);
    r.Building = text(a->Épület);
    r.Level = text(a->Szint);
    r.Door = text(a->Ajtó);
    r.District = text(a->Kerület);
    r.Staircase = text(a->Lépcsőház);
    return r;
}

// Fills the name and address only. The other fields stay empty, so ReplaceSignatoryTags writes
// dots for the mother's name and empty values for nationality, cards and office.
TProcurator ReadLOPerson(TTermészetesSzemély *person)
{
    TProcurator p;
    if (!person)
        return p;
    p.Name = text(person->Név);
    p.Address = ReadLOAddress(person->Lakcím);
    return p;
}

// Reads the natural person of the director and nothing of a firm. Without a director the record is
// empty, and the paper is still made.
TProcurator ReadLOManagingDirector(TKFTÜgyvezető *managingDirector)
{
    return ReadLOPerson(managingDirector ? managingDirector->TermészetesSzemély : nullptr);
}

// "2023. március 15." is read as a date and written as "2023. 03. 15.". Text without a valid date
// gives today's, so the same data can then produce a different paper on another day.
QString FormatLOSigningDate(const QString &dateText)
{
    QDate date;
    return ExtractDate(dateText, date) ? RtfDateText(date) : TodayDateText();
}

// Builds the paper from three kinds of template: the list itself, a row for each member and the
// supplementary payment rules. The contract must not be null.
QString GenerateKftMembersList(TKftTársaságiSzerződés *kft, TKFTÜgyvezető *managingDirector)
{
    QString rtf = LoadRtfTemplateBytes(QStringLiteral("09TAGJEGYZEK"));
    const TProcurator person = ReadLOManagingDirector(managingDirector);
    rtf = stamped(rtf);
    const TCommon<TKftTársaságiSzerződés> common{kft};
    common.name(rtf);
    common.seat(rtf);
    common.capitalAmount(rtf);
    common.capitalCurrency(rtf);
    common.capitalWords(rtf);
    common.capitalCurrencyName(rtf);
    ReplaceSignatoryTags(person, rtf);
    ReplaceTag(rtf, RtfTag_TagokAdataiListája, kftMemberRows(kft));
    // May be null, and the three clauses below then all take their negative wording through
    // chosen.
    TÜzletrészÁtruházás *transfer = kft->ÜzletrészÁtruházás;
    ReplaceTag(rtf, RtfTag_ElővásárlásiJog,
               chosen(transfer ? transfer->ElővásárlásiJog : nullptr, QStringLiteral("jogosultság a fenti sorrendben illeti meg."),
                      QStringLiteral("jogosultság nem illeti meg.")));
    ReplaceTag(rtf, RtfTag_SzemélyreÁtruházás,
               chosen(transfer ? transfer->KívülállóraÁtruházáshozBelegyezésSzükséges : nullptr,
                      QStringLiteral("a taggyűlés (a társaság) beleegyezése szükséges."),
                      QStringLiteral("a taggyűlés (a társaság) beleegyezése nem szükséges.")));
    ReplaceTag(rtf, RtfTag_AdásvételKívüliJogcím,
               chosen(transfer ? transfer->EgyébJogcímenÁtruházható : nullptr, QStringLiteral("az üzletrész átruházható."),
                      QStringLiteral("az üzletrész nem ruházható át.")));
    ReplaceTag(rtf, RtfTag_PótbefizetésRendelkezések, supplementaryPayment(kft->Pótbefizetés));
    common.place(rtf);
    common.date(rtf);
    return rtf;
}

// The one-member form has a single row, so it is filled in place, with no number, votes or share.
// Its paper also has no transfer or supplementary payment clauses to fill.
QString GenerateEKftMembersList(TEgyszemélyesKftAlapítóOkirat *kft, TKFTÜgyvezető *managingDirector)
{
    QString rtf = LoadRtfTemplateBytes(QStringLiteral("091SZTAGJEGYZEK"));
    const TProcurator person = ReadLOManagingDirector(managingDirector);
    rtf = stamped(rtf);
    const TCommon<TEgyszemélyesKftAlapítóOkirat> common{kft};
    common.name(rtf);
    common.seat(rtf);
    common.capitalAmount(rtf);
    common.capitalCurrency(rtf);
    common.capitalWords(rtf);
    common.capitalCurrencyName(rtf);
    ReplaceSignatoryTags(person, rtf);
    QString row = LoadRtfTemplate(QStringLiteral("091SZTAGJEGYZEKEKFT"));
    // Without a founder the row is kept, with dots for name and address, so that it can be
    // completed by hand.
    replaceRowPerson(row, kft->Alapító ? kft->Alapító->SzemélyAdatok : nullptr);
    replaceRowContribution(row, kft->Alapító ? kft->Alapító->TörzsBetét : nullptr);
    ReplaceTag(rtf, RtfTag_TagokAdataiListája, row);
    common.place(rtf);
    common.date(rtf);
    return rtf;
}

QString GenerateKftFoundingMinutes(TKftTársaságiSzerződés *kft, TKFTÜgyvezető *managingDirector, TKFTTag *chairman)
{
    QString rtf = LoadRtfTemplate(QStringLiteral("09ALAKULOJKV"));
    const TProcurator person = ReadLOManagingDirector(managingDirector);
    rtf = stamped(rtf);
    const TCommon<TKftTársaságiSzerződés> common{kft};
    const QList<TKFTTag *> members = kftMembers(kft);
    // Collected once and used for both the list of those present and the signatures, so the two
    // agree in order and in whom they skip.
    QStringList names;
    for (TKFTTag *m : members)
        names << personName(m->SzemélyAdatok);
    common.name(rtf);
    ReplaceTag(rtf, RtfTag_TagokNeveinekListája, memberNamesBlock(names));
    // Only a natural person can be named as chairman; a firm or a missing choice leaves the tag
    // with empty text.
    ReplaceTag(rtf, RtfTag_1TagNeve,
               chairman && chairman->SzemélyAdatok && chairman->SzemélyAdatok->TermészetesSzemély
                   ? text(chairman->SzemélyAdatok->TermészetesSzemély->Név)
                   : QString());
    common.shortName(rtf);
    common.mainActivity(rtf);
    common.activities(rtf);
    common.seat(rtf);
    common.capitalAmount(rtf);
    common.capitalCurrency(rtf);
    QString stakes;
    for (TKFTTag *m : members) {
        // The share is optional in the sentence: when it is not filled, its whole phrase with the
        // percent sign is dropped and the name is followed directly by the stake.
        TPercent *share = m->Üzletrész ? m->Üzletrész->ÜzletrészMértéke : nullptr;
        const QString shareText =
            changed(share) ? FormatRtfNumber(text(share)) + QStringLiteral("%-os üzletrésszel, ") : QString();
        TMoneyType *amount = m->TörzsBetét ? m->TörzsBetét->Összeg : nullptr;
        // The sentence is escaped before "\par" is added, for the break has to remain a command.
        stakes += RtfEscape(personName(m->SzemélyAdatok) + u' ' + shareText + number(amount) + u' ' + currencySymbol(amount)
                            + QStringLiteral(" törzsbetéttel"))
                  + QStringLiteral("\\par") + SCrLf;
    }
    ReplaceTag(rtf, RtfTag_TagokTörzsbetétjeinekListája, stakes);
    ReplaceSignatoryTags(person, rtf);
    common.place(rtf);
    common.date(rtf);
    ReplaceTag(rtf, RtfTag_TagokAláírásánakListája, signatureLines(names));
    return rtf;
}

QString GenerateEKftFoundingDecision(TEgyszemélyesKftAlapítóOkirat *kft, TKFTÜgyvezető *managingDirector)
{
    QString rtf = LoadRtfTemplate(QStringLiteral("091ALAKULOJKV"));
    const TProcurator person = ReadLOManagingDirector(managingDirector);
    rtf = stamped(rtf);
    const TCommon<TEgyszemélyesKftAlapítóOkirat> common{kft};
    // Empty when there is no founder or no filled name; the signature block at the end depends on
    // this.
    const QString founder = personName(kft->Alapító ? kft->Alapító->SzemélyAdatok : nullptr);
    ReplaceTag(rtf, RtfTag_1TagNeve, founder);
    common.name(rtf);
    common.shortName(rtf);
    common.mainActivity(rtf);
    common.activities(rtf);
    common.seat(rtf);
    common.capitalAmount(rtf);
    common.capitalCurrency(rtf);
    ReplaceSignatoryTags(person, rtf);
    common.place(rtf);
    common.date(rtf);
    // The same layout as signatureLines for one person, but with a line end after the name too.
    // Without a name no dotted line is written.
    ReplaceTag(rtf, RtfTag_TagokAláírásánakListája,
               founder.isEmpty() ? QString()
                                 : QStringLiteral("\\par") + SCrLf + SDotLine + QStringLiteral("\\par") + SCrLf
                                       + RtfEscape(QStringLiteral("Név: ") + founder) + QStringLiteral("\\par") + SCrLf);
    return rtf;
}

// Picks the company form by document type. An empty result means that no warrant exists for this
// document, either because it is null or because it is of another type.
QString GenerateLOWarrant(TLétesítőOkirat *document, TTermészetesSzemély *signatory, const TLawyer &lawyer)
{
    if (!document)
        return {};
    switch (document->GetLOType()) {
    case tlotKftTársaságiSzerződés:
        return generateWarrant(document->KftTársaságiSzerződés, signatory, lawyer);
    case tlotEgyszemélyesKftAlapítóOkirat:
        return generateWarrant(document->ESzKftAlapítóOkirat, signatory, lawyer);
    default:
        return {};
    }
}

QString GenerateKftApport(TKftTársaságiSzerződés *kft, TKFTÜgyvezető *managingDirector, const TLawyer &lawyer)
{
    QList<TSzemély *> persons;
    QString itemsBlock;
    for (TKFTTag *m : kftMembers(kft)) {
        // Added even when the member brings no apport, as every member of the company accepts the
        // values and signs.
        persons << m->SzemélyAdatok;
        appendApportItems(itemsBlock, m->SzemélyAdatok, m->TörzsBetét);
    }
    // The one marker left belongs to the last item of the last contributing member. With no items
    // the block is empty and this changes nothing.
    itemsBlock.replace(SApportMarker, QStringLiteral("."));
    return generateApport(kft, persons, itemsBlock, managingDirector, lawyer);
}

QString GenerateEKftApport(TEgyszemélyesKftAlapítóOkirat *kft, TKFTÜgyvezető *managingDirector, const TLawyer &lawyer)
{
    QList<TSzemély *> persons;
    QString itemsBlock;
    // Without a founder the person list and the items stay empty, and the declaration is still
    // generated with those lists blank.
    if (kft->Alapító) {
        persons << kft->Alapító->SzemélyAdatok;
        appendApportItems(itemsBlock, kft->Alapító->SzemélyAdatok, kft->Alapító->TörzsBetét);
    }
    itemsBlock.replace(SApportMarker, QStringLiteral("."));
    return generateApport(kft, persons, itemsBlock, managingDirector, lawyer);
}

QString GenerateKftDeposit(TKftTársaságiSzerződés *kft, TKFTÜgyvezető *managingDirector, const TLawyer &lawyer)
{
    // Sets a hanging indent for the bullets: the first line starts at 720 - 360 = 360 twips and
    // the following lines at 720. What comes next begins with a backslash, which ends "\qj"
    // without a space.
    QString payments = QStringLiteral("\\pard\\fi-360\\li720\\qj");
    for (TKFTTag *m : kftMembers(kft)) {
        TPénzbeliVagyoniBetétBefizetésHelyével *cash = m->TörzsBetét ? m->TörzsBetét->PénzbeliVagyoniBetét : nullptr;
        // Also covers the null case, as changed is false for null, so paymentLine gets a real
        // element.
        if (changed(cash))
            payments += paymentLine(m->SzemélyAdatok, cash);
    }
    // Resets the paragraph to plain justified text, or the hanging indent would carry over into
    // what the template has after the list.
    payments += QStringLiteral("\\pard\\qj");
    return generateDeposit(QStringLiteral("09BEFIZNYIL"), kft, &payments, managingDirector, lawyer);
}

QString GenerateEKftDeposit(TEgyszemélyesKftAlapítóOkirat *kft, TKFTÜgyvezető *managingDirector, const TLawyer &lawyer)
{
    // Null instead of an empty string: this paper is filled without a payments list.
    return generateDeposit(QStringLiteral("091SZBEFIZNYIL"), kft, nullptr, managingDirector, lawyer);
}

QList<TLOPersonChoice<TKFTÜgyvezető>> LOManagingDirectors(TLétesítőOkirat *document)
{
    QList<TLOPersonChoice<TKFTÜgyvezető>> out;
    if (!document)
        return out;
    // Stays null for other document types or a missing form, which managingDirectorsOf turns into
    // an empty list.
    TKFTÜgyvezetés *management = nullptr;
    if (document->GetLOType() == tlotKftTársaságiSzerződés && document->KftTársaságiSzerződés)
        management = document->KftTársaságiSzerződés->ÜgyvezetésKépviselet;
    else if (document->GetLOType() == tlotEgyszemélyesKftAlapítóOkirat && document->ESzKftAlapítóOkirat)
        management = document->ESzKftAlapítóOkirat->ÜgyvezetésKépviselet;
    // A standard exception while reading leaves the caller with nothing to choose from instead of
    // a partial list.
    try {
        for (TKFTÜgyvezető *md : managingDirectorsOf(management))
            addNaturalPerson(out, md, md->TermészetesSzemély);
    } catch (const std::exception &) {
        out.clear();
    }
    return out;
}

QList<TLOPersonChoice<TKFTTag>> LOKftChairmen(TKftTársaságiSzerződés *kft)
{
    QList<TLOPersonChoice<TKFTTag>> out;
    // As with the directors, a failure gives an empty list. Firms among the members are left out,
    // matching the minutes, which name only a natural person as chairman.
    try {
        for (TKFTTag *m : kftMembers(kft))
            addNaturalPerson(out, m, m->SzemélyAdatok ? m->SzemélyAdatok->TermészetesSzemély : nullptr);
    } catch (const std::exception &) {
        out.clear();
    }
    return out;
}

QList<TLOPersonChoice<TTermészetesSzemély>> LOWarrantPersons(TLétesítőOkirat *document)
{
    QList<TLOPersonChoice<TTermészetesSzemély>> out;
    if (!document)
        return out;
    // Gathers the members or the sole founder first, so that the filter for named natural persons
    // below is written once for both forms.
    QList<TSzemély *> persons;
    if (document->GetLOType() == tlotKftTársaságiSzerződés) {
        for (TKFTTag *m : kftMembers(document->KftTársaságiSzerződés))
            persons << m->SzemélyAdatok;
    } else if (document->GetLOType() == tlotEgyszemélyesKftAlapítóOkirat && document->ESzKftAlapítóOkirat
               && document->ESzKftAlapítóOkirat->Alapító) {
        persons << document->ESzKftAlapítóOkirat->Alapító->SzemélyAdatok;
    }
    for (TSzemély *p : persons)
        if (p && p->TermészetesSzemély)
            addNaturalPerson(out, p->TermészetesSzemély, p->TermészetesSzemély);
    return out;
}
