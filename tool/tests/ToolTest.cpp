#include "tool/ToolRunner.h"

#include <gtest/gtest.h>

TEST(Tool, TextPrintsTheTextInTheAskedLanguage)
{
    EXPECT_EQ(RunTool({"text", "1034"}).out, QStringLiteral("{\"id\":1034,\"text\":\"Close\"}\n"));
    const ToolResult es = RunTool({"text", "1034", "es"});
    EXPECT_EQ(es.exitCode, 0);
    EXPECT_EQ(es.out, QStringLiteral("{\"id\":1034,\"text\":\"Cerrar\"}\n"));
}

TEST(Tool, BadArgumentsGiveOneLineOnStderrNothingOnStdoutAndExitCode2)
{
    const QList<QStringList> bad{
        {}, {"frobnicate"}, {"text"}, {"text", "12x"}, {"text", "1034", "fr"}};
    for (const QStringList& args : bad) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count(u'\n'), 1);
        EXPECT_TRUE(r.err.endsWith(u'\n'));
    }
}
