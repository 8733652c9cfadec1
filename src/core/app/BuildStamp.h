#pragma once

#include <QString>

// When this program was built, as the about box shows it: "dd.mm.yyyy, hh:mm:ss".
class BuildStamp
{
public:
    static QString text();
    static QString year(); // characters 7 to 10 of the text
};
