#include "ProgramStart.h"

int main(int argc, char** argv) {
    return ZeltraneMain(argc, argv);
}
