#include "app/application.h"

int main(int argc, char** argv) { return hrk::app::RunApplication(argc, argv); }
