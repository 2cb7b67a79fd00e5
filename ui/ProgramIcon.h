#pragma once

#include <QIcon>

// The program's icon with every size of res/zeltrane.qrc; never null in a built program.
QIcon ProgramIcon();
