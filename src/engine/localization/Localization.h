#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/reactive/Subject.h"

namespace engine {

// The display language and the translations of terms (assets/localization/terms.csv: a header
// "key,English,Russian", then one term per row). The engine's one localization table.
class Localization {
public:
    static Localization& Current();

    // Replaces the table. Throws GameError naming the file and line for a malformed table.
    void LoadTerms(const std::string& path);
    void LoadTermsText(const std::string& text, const std::string& origin);

    const std::vector<std::string>& languages() const { return _languages; }
    // "English" until set.
    const std::string& CurrentLanguage() const { return _current; }
    // Switches and notifies; an unknown language is refused with a warning.
    void SetCurrentLanguage(const std::string& language);

    // The term's text in the current language. A term the table lacks (or leaves empty) is shown as itself,
    // with one warning per term.
    std::string Translate(std::string_view term);
    bool HasTerm(std::string_view term) const { return _terms.count(std::string(term)) != 0; }

    IObservable<Unit>& OnLanguageChanged() { return _languageChanged; }

private:
    friend class Engine;
    Localization() = default;

    std::vector<std::string> _languages;
    std::unordered_map<std::string, std::vector<std::string>> _terms;
    std::unordered_set<std::string> _warned;
    std::string _current = "English";
    Subject<Unit> _languageChanged;
};

// Splits CSV text into rows of fields (quoted fields may hold commas, quotes as "" and line breaks).
std::vector<std::vector<std::string>> ParseCsv(const std::string& text, const std::string& origin);

}  // namespace engine
