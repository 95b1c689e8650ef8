/*
 * Defines the vocabulary shared by the RTF templates and the code that fills them. Each constant
 * ties the exact spelling of a tag to the way its value is turned into RTF, so a caller hands
 * ReplaceTag only a constant and a value. The constants are inline, so the whole program shares
 * one object for each, and RtfTemplateTags can list them by address. The angle brackets belong to
 * the spelling and keep tags with a common beginning apart, so the replacements need no order for
 * that reason.
 */
#pragma once

// The tags of the RTF templates and their replacers. Tags are held in the form
// in which they stand in the templates: accented letters as code-page-1250
// escapes, exactly as RtfEscape writes them ("<cjLak\'f3helyIrsz>").

#include <QList>
#include <QString>

// What a replacer does with its value.
enum class TRtfTagTreatment {
    // For plain text: line breaks in the value become RtfParagraphBreak on the way. An empty value
    // takes out the tag alone, and a blank standing before it in the template remains.
    Text,    // converted with TextToRtf, then every occurrence replaced
    // The search text is a blank plus the tag, so the template must have a blank directly before
    // it; a tag at the start of a line or after a control symbol is not matched.
    Address, // converted with TextToRtf; an empty value removes the tag with the blank before it
    // Must not be given plain text, since nothing is escaped. ReplaceRtfTag still drops the
    // value's closing full stop when the template shows another one right after the tag.
    Ready,   // already RTF built by the caller, inserted as it is
};

// Filled by position in the braces below, so changing the order of the fields means changing every
// constant.
struct TRtfTag
{
    // Compared letter for letter and case-sensitively, as one unbroken run. A control word or a
    // line break inside the tag in a template, or \'F3 written for \'f3, keeps it from being
    // found.
    QString Stored;         // as it stands in the templates
    TRtfTagTreatment Treatment;
    // Goes through the same treatment as a real value: plain text for a Text tag, but it would
    // have to be finished RTF for a Ready one.
    QString EmptyValue;     // written instead of an empty value; empty: none
};

// Plain text with its own label; TextToRtf escapes the accented letter when it is inserted. It has
// to be defined above the tag that copies it, so that it is initialised first.
inline const QString RtfEmptyOfficeName = QStringLiteral("Tisztség:..............................");
// Ends in more than one full stop, so ReplaceRtfTag keeps the run whole even where the template
// continues with a full stop.
inline const QString RtfEmptyKASZ = QStringLiteral("..............................");

inline const TRtfTag RtfTag_cjNeve{QStringLiteral(R"(<cjNeve>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_cjAnyjaNeve{QStringLiteral(R"(<cjAnyjaNeve>)"), TRtfTagTreatment::Text, QString()};
// Address parts can be missing without leaving a double blank. With " <building> <floor> <door>"
// in the template and the values "A", "" and "3", the floor tag goes together with its blank and
// the result is " A 3".
inline const TRtfTag RtfTag_cjLakóhelyIrsz{QStringLiteral(R"(<cjLak\'f3helyIrsz>)"), TRtfTagTreatment::Address, QString()};
// Text, unlike the other address parts: it is found without a blank before it, and an empty value
// leaves that blank standing.
inline const TRtfTag RtfTag_cjLakóhelyVáros{QStringLiteral(R"(<cjLak\'f3helyV\'e1ros>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_cjLakóhelyKözterületNeve{QStringLiteral(R"(<cjLak\'f3helyK\'f6zter\'fcletNeve>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_cjLakóhelyKözterületJellege{QStringLiteral(R"(<cjLak\'f3helyK\'f6zter\'fcletJellege>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_cjLakóhelyHázszám{QStringLiteral(R"(<cjLak\'f3helyH\'e1zsz\'e1m>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_cjLakóhelyÉpület{QStringLiteral(R"(<cjLak\'f3hely\'c9p\'fclet>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_cjLakóhelyEmelet{QStringLiteral(R"(<cjLak\'f3helyEmelet>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_cjLakóhelyAjtó{QStringLiteral(R"(<cjLak\'f3helyAjt\'f3>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_cjÁllampolgársága{QStringLiteral(R"(<cj\'c1llampolg\'e1rs\'e1ga>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_cjSzig{QStringLiteral(R"(<cjSzig>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_cjLckártya{QStringLiteral(R"(<cjLck\'e1rtya>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_TisztségMegnevezése{QStringLiteral(R"(<Tiszts\'e9gMegnevez\'e9se>)"), TRtfTagTreatment::Text, RtfEmptyOfficeName};
inline const TRtfTag RtfTag_jkNeve{QStringLiteral(R"(<jkNeve>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_jkKASZ{QStringLiteral(R"(<jkKASZ>)"), TRtfTagTreatment::Text, RtfEmptyKASZ};
inline const TRtfTag RtfTag_jkLakóhelyIrsz{QStringLiteral(R"(<jkLak\'f3helyIrsz>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_jkLakóhelyVáros{QStringLiteral(R"(<jkLak\'f3helyV\'e1ros>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_jkLakóhelyKözterületNeve{QStringLiteral(R"(<jkLak\'f3helyK\'f6zter\'fcletNeve>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_jkLakóhelyKözterületJellege{QStringLiteral(R"(<jkLak\'f3helyK\'f6zter\'fcletJellege>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_jkLakóhelyHázszám{QStringLiteral(R"(<jkLak\'f3helyH\'e1zsz\'e1m>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_jkLakóhelyÉpület{QStringLiteral(R"(<jkLak\'f3hely\'c9p\'fclet>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_jkLakóhelyEmelet{QStringLiteral(R"(<jkLak\'f3helyEmelet>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_jkLakóhelyAjtó{QStringLiteral(R"(<jkLak\'f3helyAjt\'f3>)"), TRtfTagTreatment::Address, QString()};
inline const TRtfTag RtfTag_FBtagNeve{QStringLiteral(R"(<FBtagNeve>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_FBtagAnyjaNeve{QStringLiteral(R"(<FBtagAnyjaNeve>)"), TRtfTagTreatment::Text, QString()};
// A name ending in an abbreviation shares the template's full stop: "Minta Kft." before "." gives
// one full stop, while before "-nek" the name keeps its own.
inline const TRtfTag RtfTag_CégTeljesNeve{QStringLiteral(R"(<C\'e9gTeljesNeve>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_CégRövidNeve{QStringLiteral(R"(<C\'e9gR\'f6vidNeve>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_Cégjegyzékszám{QStringLiteral(R"(<C\'e9gjegyz\'e9ksz\'e1m>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_CégCíme{QStringLiteral(R"(<C\'e9gC\'edme>)"), TRtfTagTreatment::Text, QString()};
// Not found inside the next tag, because the closing bracket has to follow directly after the
// name.
inline const TRtfTag RtfTag_CégSzékhelye{QStringLiteral(R"(<C\'e9gSz\'e9khelye>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_CégSzékhelyeHely{QStringLiteral(R"(<C\'e9gSz\'e9khelyeHely>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_CégFőTevékenységiKöre{QStringLiteral(R"(<C\'e9gF\'f5Tev\'e9kenys\'e9giK\'f6re>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_KépviseletreJogosultNeve{QStringLiteral(R"(<K\'e9pviseletreJogosultNeve>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_IngatlanCíme{QStringLiteral(R"(<IngatlanC\'edme>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_IngatlanTípusa{QStringLiteral(R"(<IngatlanT\'edpusa>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_Kelt{QStringLiteral(R"(<Kelt>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_Dátum{QStringLiteral(R"(<D\'e1tum>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_JogviszonyKezdeteDátum{QStringLiteral(R"(<JogviszonyKezdeteD\'e1tum>)"), TRtfTagTreatment::Text, QString()};
// A date also loses its closing full stop before a hyphen: "2025. 03. 31." followed by "-ig" reads
// "31-ig". ReplaceRtfTag recognises the date by the form of the value, not by this tag.
inline const TRtfTag RtfTag_JogviszonyVégeDátum{QStringLiteral(R"(<JogviszonyV\'e9geD\'e1tum>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_AlapítóOkiratKelte{QStringLiteral(R"(<Alap\'edt\'f3OkiratKelte>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_TársaságVagyona{QStringLiteral(R"(<T\'e1rsas\'e1gVagyona>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_TársaságVagyonaBetűvel{QStringLiteral(R"(<T\'e1rsas\'e1gVagyonaBet\'fbvel>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_TársaságVagyonaPénznem{QStringLiteral(R"(<T\'e1rsas\'e1gVagyonaP\'e9nznem>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_TársaságVagyonaPénznemMagyar{QStringLiteral(R"(<T\'e1rsas\'e1gVagyonaP\'e9nznemMagyar>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_1TagNeve{QStringLiteral(R"(<1TagNeve>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_BeltagNeve{QStringLiteral(R"(<BeltagNeve>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_TagTörzsbetétjePénznem{QStringLiteral(R"(<TagT\'f6rzsbet\'e9tjeP\'e9nznem>)"), TRtfTagTreatment::Text, QString()};
inline const TRtfTag RtfTag_TagPénznem{QStringLiteral(R"(<TagP\'e9nznem>)"), TRtfTagTreatment::Text, QString()};
// From here on the values are finished RTF. Plain text for these tags needs TextToRtf first,
// whereas the Text tags above must get it unconverted, or it would be converted twice.
inline const TRtfTag RtfTag_TagNeve{QStringLiteral(R"(<TagNeve>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_TagLakcíme{QStringLiteral(R"(<TagLakc\'edme>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_TagAnyjaNeve{QStringLiteral(R"(<TagAnyjaNeve>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_TagTörzsbetétje{QStringLiteral(R"(<TagT\'f6rzsbet\'e9tje>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_SzavazatMegosztásaArány{QStringLiteral(R"(<SzavazatMegoszt\'e1saAr\'e1ny>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_SzavazatMegosztásaSzavazatSzám{QStringLiteral(R"(<SzavazatMegoszt\'e1saSzavazatSz\'e1m>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_Sorszám{QStringLiteral(R"(<Sorsz\'e1m>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_ElővásárlásiJog{QStringLiteral(R"(<El\'f5v\'e1s\'e1rl\'e1siJog>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_SzemélyreÁtruházás{QStringLiteral(R"(<Szem\'e9lyre\'c1truh\'e1z\'e1s>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_AdásvételKívüliJogcím{QStringLiteral(R"(<Ad\'e1sv\'e9telK\'edv\'fcliJogc\'edm>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_VeszteségFedezetÉrték{QStringLiteral(R"(<Vesztes\'e9gFedezet\'c9rt\'e9k>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_Összeg{QStringLiteral(R"(<\'d6sszeg>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_GyakoriságÉrték{QStringLiteral(R"(<Gyakoris\'e1g\'c9rt\'e9k>)"), TRtfTagTreatment::Ready, QString()};
// Both pairs of brackets are part of the stored form, so none are left behind when the built list
// takes the tag's place.
inline const TRtfTag RtfTag_TagokNeveinekListája{QStringLiteral(R"(<<TagokNeveinekList\'e1ja>>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_CégTevékenységiKöreinekListája{QStringLiteral(R"(<<C\'e9gTev\'e9kenys\'e9giK\'f6reinekList\'e1ja>>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_TagokTörzsbetétjeinekListája{QStringLiteral(R"(<<TagokT\'f6rzsbet\'e9tjeinekList\'e1ja>>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_TagokAláírásánakListája{QStringLiteral(R"(<<TagokAl\'e1\'edr\'e1s\'e1nakList\'e1ja>>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_BefizetésekListája{QStringLiteral(R"(<<Befizet\'e9sekList\'e1ja>>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_TagokAdataiListája{QStringLiteral(R"(<<TagokAdataiList\'e1ja>>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_PótbefizetésRendelkezések{QStringLiteral(R"(<<P\'f3tbefizet\'e9sRendelkez\'e9sek>>)"), TRtfTagTreatment::Ready, QString()};
inline const TRtfTag RtfTag_ElfogadásokListája{QStringLiteral(R"(<<Elfogad\'e1sokList\'e1ja>>)"), TRtfTagTreatment::Ready, QString()};

// All the tags above, in this order.
const QList<const TRtfTag *> &RtfTemplateTags();

// The replacer of a tag: converts the value as the tag's treatment says (after
// putting the empty-value text in place of a blank value) and replaces every
// occurrence of the tag in the RTF text.
void ReplaceTag(QString &rtf, const TRtfTag &tag, const QString &value);
