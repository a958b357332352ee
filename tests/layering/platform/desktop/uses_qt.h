// Fault: Qt in a sub-folder of the plain platform interfaces, which stays free of it as its parent does.
#include <QMessageBox>
