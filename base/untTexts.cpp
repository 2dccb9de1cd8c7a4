/*
 * Produces player texts. Tr hands each text to the installed translator, or else keeps the Russian
 * source with "%n" replaced by the count. Arg and AppendArg fill positional arguments in a single
 * scan of the text.
 */
#include "base/untTexts.h"

namespace {

TTranslator Translator = nullptr;

std::string WithNumber(const char* source, int n)
{
    std::string text = source;
    if (n < 0)
        return text;
    const std::string number = std::to_string(n);
    // The search resumes past the inserted digits; n < 0 leaves the text untouched.
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

}  // namespace

const char* RussianPlural(int n, const char* one, const char* few, const char* many)
{
    // Examples: 21 gives one, 23 gives few, 12 and 111 give many (last two digits 11 to 14).
    // Negative n yields negative remainders and so always many.
    const int lastTwo = n % 100, last = n % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    if (last == 1)
        return one;
    return last >= 2 && last <= 4 ? few : many;
}

void SetTranslator(TTranslator translator)
{
    Translator = translator;
}

std::string Tr(const char* context, const char* source, const char* disambiguation, int n)
{
    return Translator ? Translator(context, source, disambiguation, n) : WithNumber(source, n);
}

std::string Arg(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string out;
    AppendArg(out, text, args);
    return out;
}

void AppendArg(std::string& out, std::string_view text, std::initializer_list<std::string_view> args)
{
    std::size_t from = 0;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        // A '%' at the end, or not followed by 1 to 9, is copied as it stands.
        if (at + 1 >= text.size() || text[at + 1] < '1' || text[at + 1] > '9')
            continue;
        const std::size_t index = static_cast<std::size_t>(text[at + 1] - '1');
        // A placeholder beyond the arguments given, such as "%3" with two arguments, stays
        // literal.
        if (index >= args.size())
            continue;
        out.append(text, from, at - from);
        out += *(args.begin() + index);
        from = at + 2;
        // The scan runs over text, never over out, so an argument holding "%2" is not replaced
        // again. For example, "%1%2" with {"%2", "x"} gives "%2x".
        ++at;
    }
    out.append(text, from);
}
