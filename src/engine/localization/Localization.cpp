/*
 * Reads a CSV table of terms and looks up their text in the current language. Loading parses the
 * text into rows, checks them and then replaces the languages and terms together. A language's
 * position in the header is also its index in each term's list of texts, which is what Translate
 * relies on. Loading neither changes the current language nor notifies observers; only
 * SetCurrentLanguage does.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"

namespace engine {

std::vector<std::vector<std::string>> ParseCsv(const std::string& text, const std::string& origin) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    // Where the open quoted field began: a quote left open is reported there, not at the end of the text.
    int quoteLine = 1;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        // A blank line yields one empty field and is dropped, as is the empty row after a final
        // line break.
        if (!(row.size() == 1 && row[0].empty())) {
            rows.push_back(std::move(row));
        }
        row.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Two quotes inside a quoted field stand for one: "say ""hi""" becomes say "hi".
                // The extra ++i skips the second, which would otherwise close the field.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                line += c == '\n' ? 1 : 0;
                field.push_back(c);
            }
            continue;
        }
        if (c == '"') {
            // fieldStarted stays true after a closing quote, so a field can't open a second quoted
            // part.
            if (fieldStarted) {
                throw GameError(origin + ":" + std::to_string(line) + ": a quote inside an unquoted field");
            }
            quoted = true;
            fieldStarted = true;
            quoteLine = line;
        } else if (c == ',') {
            endField();
        } else if (c == '\n') {
            endRow();
            // Drops the carriage return of a CRLF line end; inside quotes it is kept.
            ++line;
        } else if (c != '\r') {
            field.push_back(c);
            fieldStarted = true;
        }
    }
    if (quoted) {
        throw GameError(origin + ":" + std::to_string(quoteLine) + ": a quoted field never ends");
    }
    // Ends the last row when the text has no final line break.
    endRow();
    return rows;
}

Localization& Localization::Current() {
    return Engine::CurrentService<Localization>();
}

void Localization::LoadTerms(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw GameError(path + ": can't open the terms table");
    }
    std::stringstream text;
    text << stream.rdbuf();
    LoadTermsText(text.str(), path);
}

void Localization::LoadTermsText(const std::string& text, const std::string& origin) {
    // Strips a UTF-8 byte order mark, which would otherwise stick to the first header field and
    // fail the "key" check.
    std::string content = text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    auto rows = ParseCsv(content, origin);
    if (rows.empty() || rows[0].size() < 2 || rows[0][0] != "key") {
        throw GameError(origin + ":1: expected a header \"key,<language>,…\"");
    }
    std::vector<std::string> languages(rows[0].begin() + 1, rows[0].end());
    std::unordered_map<std::string, std::vector<std::string>> terms;
    for (size_t r = 1; r < rows.size(); ++r) {
        auto& row = rows[r];
        if (row.size() != rows[0].size()) {
            throw GameError(origin + ": row " + std::to_string(r + 1) + " (\"" + row[0] + "\") has " +
                            std::to_string(row.size()) + " fields, the header " + std::to_string(rows[0].size()));
        }
        if (row[0].empty()) {
            throw GameError(origin + ": row " + std::to_string(r + 1) + " has no key");
        }
        if (!terms.emplace(row[0], std::vector<std::string>(row.begin() + 1, row.end())).second) {
            throw GameError(origin + ": duplicate key \"" + row[0] + "\"");
        }
    }
    // Reached only once every row has passed, so a malformed table leaves the previous one in
    // place.
    _languages = std::move(languages);
    _terms = std::move(terms);
    _warned.clear();
}

void Localization::SetCurrentLanguage(const std::string& language) {
    if (std::find(_languages.begin(), _languages.end(), language) == _languages.end()) {
        Log::Warning("Unknown language {}", language);
        return;
    }
    if (language == _current) {
        return;
    }
    // Set before notifying, so observers that call Translate already get the new language.
    _current = language;
    _languageChanged.OnNext();
}

std::string Localization::Translate(std::string_view term) {
    auto found = _terms.find(std::string(term));
    // With languages English and Russian, Russian gives column 1. A current language missing from
    // the table gives the list's size, which fails the bounds check below, so the term itself is
    // returned.
    auto column = std::find(_languages.begin(), _languages.end(), _current) - _languages.begin();
    if (found != _terms.end() && column < static_cast<ptrdiff_t>(found->second.size()) &&
        !found->second[static_cast<size_t>(column)].empty()) {
        return found->second[static_cast<size_t>(column)];
    }
    if (_warned.insert(std::string(term)).second) {
        Log::Warning("No translation of \"{}\" in {}", term, _current);
    }
    return std::string(term);
}

}  // namespace engine
