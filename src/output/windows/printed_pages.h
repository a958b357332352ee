// Puts the article list window, the customer window, the 3D print and the screenshot in place of the
// main window's stand-ins, and takes them out again.
#pragma once

namespace kv {

class TForm_articlelist;
class TCustomerwin;

void InstallPrintedPages(TForm_articlelist& articleList, TCustomerwin& customer);
void RemovePrintedPages();

}  // namespace kv
