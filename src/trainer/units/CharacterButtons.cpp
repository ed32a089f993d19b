#include "trainer/units/CharacterButtons.h"

QString CharacterButtons_At(int i) {
    static const QString characters = QStringLiteral(
        "ÀÁÂÃÅÆÈàáâãåæÉÊËÌÍèéêëÎÏìíîïÇçÑñÒÓÔÕØÙòóôõøÚÛùúûÝýÿÞ¡¿ŒœŸŠšðÐþäÄöÖüÜß");
    return i >= 0 && i < characters.size() ? QString(characters[i]) : QString();
}
