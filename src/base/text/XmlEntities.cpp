/*
 * Turns six characters into their markup entities and back, both ways driven by one table.
 * Escaping looks up each unit in it; decoding jumps from ampersand to ampersand and matches the
 * names against what follows. Decoding passes over the text once, so the characters it produces
 * are not decoded again.
 */
#include "base/text/XmlEntities.h"

#include <algorithm>

#include "base/core/Characters.h"

namespace ondrima {
namespace {

struct Entity {
    char16_t character;
    std::u16string_view name;
};

constexpr Entity kEntities[] = {{u'&', u"amp"},   {u'<', u"lt"},   {u'>', u"gt"},
                                {u'\'', u"apos"}, {u'"', u"quot"}, {u'\n', u"#10"}};

/// The entity whose name `text` starts with, or null.
const Entity* MatchEntity(std::u16string_view text) {
    for (const Entity& entity : kEntities) {
        if (!StartsWithNoCase(text, entity.name)) continue;
        const std::u16string_view after = text.substr(entity.name.size());
        // A further digit after #10 makes it another number, so &#101; matches nothing and stays
        // as it is, while &#10; becomes a line feed.
        const bool isLongerNumber = IsDigit(entity.name.back()) && !after.empty() && IsDigit(after.front());
        return isLongerNumber ? nullptr : &entity;
    }
    return nullptr;
}

}  // namespace

YString EscapeXmlText(const YString& text) {
    YString escaped;
    escaped.Reserve(text.Length());
    for (const char16_t unit : text) {
        const Entity* entity = std::ranges::find(kEntities, unit, &Entity::character);
        if (entity == std::end(kEntities))
            escaped.Append(unit);
        else
            escaped.Append(u'&').Append(entity->name).Append(u';');
    }
    return escaped;
}

YString DecodeXmlEntities(YString text) {
    if (text.View().find(u'&') == std::u16string_view::npos) return text;
    YString decoded;
    std::u16string_view rest = text;
    for (std::size_t ampersand; (ampersand = rest.find(u'&')) != rest.npos;) {
        decoded.Append(rest.substr(0, ampersand));
        // The ampersand is dropped before matching and put back if no name follows. As the search
        // goes on behind the entity, &amp;lt; becomes &lt; and not <.
        rest.remove_prefix(ampersand + 1);
        const Entity* entity = MatchEntity(rest);
        decoded.Append(entity ? entity->character : u'&');
        // Whatever follows the name is taken for the semicolon.
        if (entity) rest.remove_prefix(std::min(entity->name.size() + 1, rest.size()));
    }
    decoded.Append(rest);
    return decoded;
}

}  // namespace ondrima
