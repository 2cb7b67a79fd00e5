#pragma once

#include <QIcon>

// The icon resource with the given id, every size of it; a null icon when there is none.
QIcon LoadIconResource(int id);
