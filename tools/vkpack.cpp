// vkpack IN OUT [--bom] [--crlf] [--zlib]
// Gives a reference text the form in which the program stores it: an optional
// UTF-8 byte-order mark, CR LF line ends, and optionally a zlib stream (level 9).
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

// Exit status 2 means a bad command line; 1 means that reading, compressing or writing failed.
int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vkpack IN OUT [--bom] [--crlf] [--zlib]\n");
        return 2;
    }
    bool bom = false, crlf = false, zlib = false;
    for (int i = 3; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--bom")) bom = true;
        else if (!std::strcmp(argv[i], "--crlf")) crlf = true;
        else if (!std::strcmp(argv[i], "--zlib")) zlib = true;
        else { std::fprintf(stderr, "vkpack: unknown option %s\n", argv[i]); return 2; }
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) { std::fprintf(stderr, "vkpack: cannot read %s\n", argv[1]); return 1; }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    const std::string utf8Bom = "\xEF\xBB\xBF";
    // An existing mark is removed first, so --bom never doubles it and a run without --bom yields
    // none. A text shorter than three bytes simply compares unequal.
    if (text.compare(0, 3, utf8Bom) == 0)
        text.erase(0, 3);
    std::string out;
    if (bom)
        out = utf8Bom;
    if (crlf) {
        // Dropping each CR and putting one before each LF gives the same result for LF and CR LF
        // input: "a\r\nb\n" becomes "a\r\nb\r\n". A CR without an LF disappears.
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r')
                continue;
            if (text[i] == '\n')
                out += '\r';
            out += text[i];
        }
    } else {
        out += text;
    }
    if (zlib) {
        // compressBound gives the worst-case length, so the buffer is large enough even for text
        // that does not shrink. compress2 then overwrites size with the length really used, and
        // the resize below cuts off the unused tail.
        uLongf size = compressBound(out.size());
        std::string packed(size, '\0');
        if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
                      reinterpret_cast<const Bytef *>(out.data()), out.size(), 9) != Z_OK) {
            std::fprintf(stderr, "vkpack: compression failed\n");
            return 1;
        }
        packed.resize(size);
        out.swap(packed);
    }
    std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
    o.write(out.data(), static_cast<std::streamsize>(out.size()));
    return o ? 0 : 1;
}
