#pragma once

#include <QString>

// "Now" as the 14-digit local time stamp "yyyymmddhhnnss" of `CreateTime` and `LastTime`.
QString CurrentTimeStamp();
