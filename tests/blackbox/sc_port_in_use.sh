#!/usr/bin/env bash
# A second receiver on a taken port names the problem and exits with 1.
. "$(dirname "$0")/lib.sh"
start_cli --port 7400
"$CLI" --port 7400 --seconds 2 >second.out 2>second.err; rc=$?
expect_eq "$rc" 1 "exit code of the second receiver"
has second.out "[bridge] bind :7400 失败: 端口已被占用 —— 是不是已经有一个 FarlinkCli 在跑?"
lacks second.out "FINAL"
lacks second.out "监听 UDP"
stop_cli
pass
