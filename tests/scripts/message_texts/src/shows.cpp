// Numbered messages shown every way the check reads: a literal, a named
// number, a forwarder of its own, a choice and a parsed name's message.
constexpr int kMsgNamed = 6;

int Refuse(int number) {
    CurrentHost().ShowNumberedMessage(number);
    return number;
}

void Shows(bool first, Parsed parsed) {
    CurrentHost().ShowNumberedMessage(2);
    CurrentHost().ShowNumberedMessage(kMsgNamed);
    Refuse(7);
    app::ShowMessage(first ? 8 : 9);
    parsed.message = first ? 10 : 11;
    CurrentHost().ShowNumberedMessage(parsed.message);
    CurrentHost().ShowNumberedMessage(somethingElse);
}
