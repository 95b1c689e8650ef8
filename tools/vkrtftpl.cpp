// vkrtftpl TABLE OUTDIR
// Makes the declaration templates from their UTF-8 sources: a table names a
// master and gives, per template, the values of the master's ${KEY} places.
// Every accented letter becomes its code-page-1250 escape ("\'e1"), the lines
// are joined with CR LF, and each template is written to OUTDIR/NAME.
//
// Table format (UTF-8):
//   %% comment                     ignored (also in the master)
//   [*]                            defaults for every template; MASTER = file
//   [NAME]                         one template; its KEY = value lines
//   [=BLOCK]                       a named block of lines; a value "=BLOCK" uses it
//   KEY = "text "                  quotes keep the blanks at the ends
// A value may itself hold ${KEY} places; they are filled from the same template.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Values = std::map<std::string, std::string>;

// Being noreturn, it can end a branch that has no value to go on with, as in escape. Templates
// written before the call stay on disk.
[[noreturn]] void die(const std::string &message)
{
    std::fprintf(stderr, "vkrtftpl: %s\n", message.c_str());
    std::exit(1);
}

// The byte-order mark has to go because the callers test the start of a line for "%%" or "[", and
// a mark would hide either on the first line.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        die("cannot read " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    return text;
}

// Takes LF and CR LF alike. Empty lines inside the text are kept, but a final line end adds no
// extra empty line.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Code-page-1250 bytes of the characters above ASCII that the templates use.
int cp1250(unsigned cp)
{
    // Many letters keep their number, but not all: U+0151 becomes 0xF5 and U+0170 becomes 0xDB. A
    // character missing here gives -1, on which escape stops the run, so a template that needs a
    // new character needs a new pair in this table.
    static const std::map<unsigned, int> table = {
        {0x00A0, 0xA0}, {0x00A7, 0xA7}, {0x00AB, 0xAB}, {0x00BB, 0xBB}, {0x00B0, 0xB0},
        {0x00C1, 0xC1}, {0x00C4, 0xC4}, {0x00C9, 0xC9}, {0x00CD, 0xCD}, {0x00D3, 0xD3},
        {0x00D6, 0xD6}, {0x0150, 0xD5}, {0x00DA, 0xDA}, {0x00DC, 0xDC}, {0x0170, 0xDB},
        {0x00E1, 0xE1}, {0x00E4, 0xE4}, {0x00E9, 0xE9}, {0x00ED, 0xED}, {0x00F3, 0xF3},
        {0x00F6, 0xF6}, {0x0151, 0xF5}, {0x00FA, 0xFA}, {0x00FC, 0xFC}, {0x0171, 0xFB},
        {0x00DF, 0xDF}, {0x2013, 0x96}, {0x2014, 0x97}, {0x2026, 0x85}, {0x201E, 0x84},
        {0x201D, 0x94}, {0x2019, 0x92},
    };
    const auto it = table.find(cp);
    return it == table.end() ? -1 : it->second;
}

// 7-bit RTF: ASCII as it is, the rest as "\'xx".
std::string escape(const std::string &utf8, const std::string &where)
{
    std::string out;
    // The step is left to the body, since a character takes one to four bytes.
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // Backslashes and braces pass unchanged too, so the RTF markup of the master survives; a
        // value holding them is markup as well.
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        unsigned cp = 0;
        int extra = 0;
        // The lead byte tells how many bytes follow and supplies the top bits. For C5 91, cp
        // starts as 5 and extra is 1; the loop below makes (5 << 6) | 0x11 = 0x151, which is
        // written as \'f5.
        if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else die("invalid UTF-8 in " + where);
        // i + extra is the index of the character's last byte, so it must lie inside the string
        // before the loop reads that far.
        if (i + extra >= utf8.size())
            die("truncated UTF-8 in " + where);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += extra + 1;
        const int byte = cp1250(cp);
        if (byte < 0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "U+%04X", cp);
            die(std::string("character ") + buf + " has no code-page-1250 form (" + where + ")");
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\'%02x", byte);
        out += buf;
    }
    return out;
}

// Replaces each ${KEY} by its value, which is first filled by a recursive call with the same
// values. An unknown key ends the run instead of leaving a gap.
std::string fill(const std::string &text, const Values &values, const std::string &name, int depth = 0)
{
    // The master is depth 0 and values may nest down to depth 8. The limit also stops a value that
    // refers to itself, such as A = ${A}, which would otherwise recurse without end.
    if (depth > 8)
        die("values nest too deep in " + name);
    std::string out;
    size_t from = 0;
    for (size_t at = text.find("${"); at != std::string::npos; at = text.find("${", from)) {
        const size_t end = text.find('}', at);
        if (end == std::string::npos)
            die("unclosed ${ in " + name);
        // In "a${K}b", at is 1 and end is 4, so the key is the one character at index 3 and
        // copying resumes at index 5.
        const std::string key = text.substr(at + 2, end - at - 2);
        const auto it = values.find(key);
        if (it == values.end())
            die("no value for ${" + key + "} in " + name);
        out += text.substr(from, at - from);
        out += fill(it->second, values, name, depth + 1);
        from = end + 1;
    }
    out += text.substr(from);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vkrtftpl TABLE OUTDIR\n");
        return 2;
    }
    const std::string tablePath = argv[1];
    const std::string outDir = argv[2];
    // The master is looked up beside the table. Without a slash, find_last_of returns npos, npos +
    // 1 wraps to 0 and dir is empty, which means the current directory.
    const std::string dir = tablePath.substr(0, tablePath.find_last_of('/') + 1);

    Values defaults;
    std::map<std::string, std::string> blocks;
    // A vector keeps the table's order. A name given twice makes two separate entries, and the
    // later one overwrites the file of the earlier.
    std::vector<std::pair<std::string, Values>> templates;
    enum { None, Defaults, Template, Block } section = None;
    std::string blockName;
    for (const std::string &raw : lines(readFile(tablePath))) {
        // Tested before the section kind, so comments are dropped inside blocks too, but only if
        // "%%" starts the line.
        if (raw.rfind("%%", 0) == 0)
            continue;
        // The untrimmed line is tested, so an indented "[x]" is no header. Within a block, an
        // unindented line of this form ends the block.
        if (!raw.empty() && raw.front() == '[' && raw.back() == ']') {
            const std::string name = raw.substr(1, raw.size() - 2);
            if (name == "*") {
                section = Defaults;
            } else if (name.front() == '=') {
                section = Block;
                blockName = name.substr(1);
                // Creates the entry at once, so a block without lines is still found later and
                // yields empty text.
                blocks[blockName];
            } else {
                section = Template;
                templates.emplace_back(name, Values());
            }
            continue;
        }
        if (section == Block) {
            if (trim(raw).empty())
                continue;
            std::string &block = blocks[blockName];
            // The break goes between lines, not after the last one, because the text around the
            // ${KEY} place supplies that. The line itself is added untrimmed to keep its
            // indentation.
            if (!block.empty())
                block += "\n";
            block += raw;
            continue;
        }
        if (trim(raw).empty())
            continue;
        // Only the first "=" splits the line, so a value may contain more of them: "BODY = =TEXT"
        // gives the key BODY and the block reference "=TEXT".
        const size_t eq = raw.find('=');
        if (eq == std::string::npos || section == None)
            die("bad line in " + tablePath + ": " + raw);
        const std::string key = trim(raw.substr(0, eq));
        std::string value = trim(raw.substr(eq + 1));
        // A quoted value keeps its blanks.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        (section == Defaults ? defaults : templates.back().second)[key] = value;
    }
    // Only the defaults are searched, so one master serves all templates; a MASTER line under a
    // single [NAME] does not select another file.
    const auto masterIt = defaults.find("MASTER");
    if (masterIt == defaults.end())
        die("no MASTER in " + tablePath);
    std::string master;
    for (const std::string &line : lines(readFile(dir + masterIt->second))) {
        // Comments go before filling, so a ${KEY} mentioned in one needs no value.
        if (line.rfind("%%", 0) == 0)
            continue;
        master += line;
        master += "\n";
    }

    for (auto &[name, own] : templates) {
        // Starts from a copy of the defaults, so a template's own values override them without
        // affecting the next template.
        Values values = defaults;
        for (const auto &[k, v] : own)
            values[k] = v;
        // Blocks are resolved only now, when the whole table has been read, so a block may stand
        // after the templates that use it. This must come before fill, which inserts values as
        // they are.
        for (auto &[k, v] : values) {
            if (!v.empty() && v.front() == '=') {
                const auto b = blocks.find(v.substr(1));
                if (b == blocks.end())
                    die("no block " + v + " for " + name);
                v = b->second;
            }
        }
        // Filling comes first so that accented letters from values and blocks are escaped as well
        // as those of the master.
        const std::string text = escape(fill(master, values, name), name);
        std::string out;
        // Splitting again after filling gives the lines inside an inserted block their CR LF too.
        // The last line also ends with one.
        for (const std::string &line : lines(text)) {
            out += line;
            out += "\r\n";
        }
        std::ofstream o(outDir + "/" + name, std::ios::binary | std::ios::trunc);
        o.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!o)
            die("cannot write " + outDir + "/" + name);
    }
    return 0;
}
