#include "cli/number_pair.h"

#include <QStringList>

#include "support/fields.h"

namespace vistel {

std::optional<NumberPair> parse_number_pair(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    NumberPair pair{parts.at(0).toStdString(), parts.at(1).toStdString()};
    if (!READ_REAL(pair.first, pair.first_value) || !READ_REAL(pair.second, pair.second_value))
        return std::nullopt;
    return pair;
}

} // namespace vistel
