#pragma once
// Every text the game shows, looked up by key in the string table of the current language
// ("builtin/data-en/Localized_en", "_th", "_vn", "_cn" through the search paths). Each line
// of a table reads "KEY" = "text"; and "\n" in a text is a line feed. The table is read on
// the first lookup and kept until the clear flag is set, whatever the language is then.

// The key's text, or the key itself when it has none. The returned text stays valid until
// the next call. The comment is not used.
const char* CCLocalizedString(const char* key, const char* comment);

// When set, the next lookup reads the current language's table again.
void setClearFlag(bool flag);
