#include "execution.h"

int main() { return executer(); }
