@echo off
chcp 65001 >nul
set "QARN_NO_UPDATE_CHECK=1"
echo [%TIME%] start pid=4242 >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
echo [%TIME%] waiting for the app to exit >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
set /a w_try=0
:wait
tasklist /FI "PID eq 4242" 2>nul | find "4242" >nul || goto wdone
set /a w_try+=1
if %w_try% GEQ 90 goto wforce
ping -n 2 127.0.0.1 >nul
goto wait
:wforce
echo [%TIME%] app still alive after ~180s, continuing anyway >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
:wdone
echo [%TIME%] app exited, applying payload >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
powershell -NoProfile -Command "if ((Get-FileHash -Algorithm SHA256 -LiteralPath 'C:\Users\O''Brien\AppData\Local\Temp\qarn-update\Corvelle-6.78.ZIP').Hash -ne 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa') { exit 1 }"
if errorlevel 1 (
  echo [%TIME%] payload changed since it was verified, not used >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
  goto install
)
:expand
powershell -NoProfile -ExecutionPolicy Bypass -Command "try { Expand-Archive -Force -LiteralPath 'C:\Users\O''Brien\AppData\Local\Temp\qarn-update\Corvelle-6.78.ZIP' -DestinationPath 'C:\Program Files\Corvelle 100%% O''Brien' -ErrorAction Stop; exit 0 } catch { exit 1 }"
if not errorlevel 1 goto applied
set /a ex_try+=1
echo [%TIME%] expand failed, retry %ex_try% >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
if %ex_try% GEQ 10 goto install
ping -n 3 127.0.0.1 >nul
goto expand
:applied
echo [%TIME%] payload applied, restarting >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
echo [%TIME%] installed FileVersion:>> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
powershell -NoProfile -Command "try { (Get-Item 'C:\Program Files\Corvelle 100%% O''Brien\Corvelle.exe').VersionInfo.FileVersion } catch { 'unknown' }" >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log" 2>&1
del /q "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\Corvelle-6.78.ZIP" 2>nul
del /q "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\QarnSetup-*.exe" 2>nul
start "" "C:\Program Files\Corvelle 100%% O'Brien\Corvelle.exe"
 exit /b
:install
echo [%TIME%] falling back to installer >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
powershell -NoProfile -Command "if ((Get-FileHash -Algorithm SHA256 -LiteralPath 'C:\Users\O''Brien\AppData\Local\Temp\qarn-update\QarnSetup-6.78.exe').Hash -ne 'bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb') { exit 1 }"
if errorlevel 1 echo [%TIME%] installer changed since it was verified, not run >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
if not errorlevel 1 "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\QarnSetup-6.78.exe" /S
if errorlevel 1 (
  echo update did not finish; the program was NOT restarted > "C:\Program Files\Corvelle 100%% O'Brien\update-failed.txt"
  exit /b 1
)
echo [%TIME%] installer finished, installed FileVersion:>> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
powershell -NoProfile -Command "try { (Get-Item 'C:\Program Files\Corvelle 100%% O''Brien\Corvelle.exe').VersionInfo.FileVersion } catch { 'unknown' }" >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log" 2>&1
start "" "C:\Program Files\Corvelle 100%% O'Brien\Corvelle.exe"
