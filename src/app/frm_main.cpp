// The main window; filled in next.
namespace hrk {}
